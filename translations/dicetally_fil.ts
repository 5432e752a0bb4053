<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fil_PH">
<context>
    <name>ButtonWords</name>
    <message>
        <source>Roll the die once</source>
        <translation>Ihagis ang dais nang isang beses</translation>
    </message>
    <message>
        <source>Roll the die 10 times</source>
        <translation>Ihagis ang dais nang 10 beses</translation>
    </message>
    <message>
        <source>Roll the die 100 times</source>
        <translation>Ihagis ang dais nang 100 beses</translation>
    </message>
    <message>
        <source>Roll the die 1000 times</source>
        <translation>Ihagis ang dais nang 1000 beses</translation>
    </message>
    <message>
        <source>Set every count to zero</source>
        <translation>Gawing zero ang lahat ng bilang</translation>
    </message>
</context>
<context>
    <name>WindowTexts</name>
    <message>
        <source>no rolls</source>
        <extracomment>What a bar shows after a reset, when nothing has been rolled since.</extracomment>
        <translation>wala pang hagis</translation>
    </message>
    <message>
        <source>Face %1: %2</source>
        <extracomment>A bar&apos;s name for a screen reader, and its tooltip: the face (%1, 1 to 6) and the bar&apos;s share (%2).</extracomment>
        <translation>Panig %1: %2</translation>
    </message>
    <message>
        <source>No rolls</source>
        <extracomment>The chart after a reset, when nothing has been rolled since.</extracomment>
        <translation>Wala pang hagis</translation>
    </message>
    <message numerus="yes">
        <source>%1%, %2 of %3 roll(s)</source>
        <extracomment>A bar&apos;s share of all rolls: its whole percent (%1, rounded down), the rolls of its face (%2) and all rolls since the reset (%3), whose number chooses the plural form.</extracomment>
        <translation>
            <numerusform>%1%, %2 sa %3 hagis</numerusform>
            <numerusform>%1%, %2 sa %3 hagis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Total: %1 roll(s)</source>
        <extracomment>The chart&apos;s last line: all rolls since the reset (%1), whose number chooses the plural form.</extracomment>
        <translation>
            <numerusform>Kabuuan: %1 hagis</numerusform>
            <numerusform>Kabuuan: %1 hagis</numerusform>
        </translation>
    </message>
</context>
</TS>
