<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>WindowTexts</name>
    <message numerus="yes">
        <source>%1%, %2 of %3 roll(s)</source>
        <extracomment>A bar&apos;s share of all rolls: its whole percent (%1, rounded down), the rolls of its face (%2) and all rolls since the reset (%3), whose number chooses the plural form.</extracomment>
        <translation>
            <numerusform>%1%, %2 of %3 roll</numerusform>
            <numerusform>%1%, %2 of %3 rolls</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Total: %1 roll(s)</source>
        <extracomment>The chart&apos;s last line: all rolls since the reset (%1), whose number chooses the plural form.</extracomment>
        <translation>
            <numerusform>Total: %1 roll</numerusform>
            <numerusform>Total: %1 rolls</numerusform>
        </translation>
    </message>
</context>
</TS>
