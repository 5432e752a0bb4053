<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN">
<context>
    <name>ButtonWords</name>
    <message>
        <source>Roll the die once</source>
        <translation>Tung xúc xắc một lần</translation>
    </message>
    <message>
        <source>Roll the die 10 times</source>
        <translation>Tung xúc xắc 10 lần</translation>
    </message>
    <message>
        <source>Roll the die 100 times</source>
        <translation>Tung xúc xắc 100 lần</translation>
    </message>
    <message>
        <source>Roll the die 1000 times</source>
        <translation>Tung xúc xắc 1000 lần</translation>
    </message>
    <message>
        <source>Set every count to zero</source>
        <translation>Đưa mọi số lần về 0</translation>
    </message>
</context>
<context>
    <name>WindowTexts</name>
    <message>
        <source>no rolls</source>
        <extracomment>What a bar shows after a reset, when nothing has been rolled since.</extracomment>
        <translation>chưa tung lần nào</translation>
    </message>
    <message>
        <source>Face %1: %2</source>
        <extracomment>A bar&apos;s name for a screen reader, and its tooltip: the face (%1, 1 to 6) and the bar&apos;s share (%2).</extracomment>
        <translation>Mặt %1: %2</translation>
    </message>
    <message>
        <source>No rolls</source>
        <extracomment>The chart after a reset, when nothing has been rolled since.</extracomment>
        <translation>Chưa tung lần nào</translation>
    </message>
    <message numerus="yes">
        <source>%1%, %2 of %3 roll(s)</source>
        <extracomment>A bar&apos;s share of all rolls: its whole percent (%1, rounded down), the rolls of its face (%2) and all rolls since the reset (%3), whose number chooses the plural form.</extracomment>
        <translation>
            <numerusform>%1%, %2 trên %3 lần tung</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Total: %1 roll(s)</source>
        <extracomment>The chart&apos;s last line: all rolls since the reset (%1), whose number chooses the plural form.</extracomment>
        <translation>
            <numerusform>Tổng: %1 lần tung</numerusform>
        </translation>
    </message>
</context>
</TS>
