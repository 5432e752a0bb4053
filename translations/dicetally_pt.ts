<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ButtonWords</name>
    <message>
        <source>Roll the die once</source>
        <translation>Jogar o dado uma vez</translation>
    </message>
    <message>
        <source>Roll the die 10 times</source>
        <translation>Jogar o dado 10 vezes</translation>
    </message>
    <message>
        <source>Roll the die 100 times</source>
        <translation>Jogar o dado 100 vezes</translation>
    </message>
    <message>
        <source>Roll the die 1000 times</source>
        <translation>Jogar o dado 1000 vezes</translation>
    </message>
    <message>
        <source>Set every count to zero</source>
        <translation>Zerar todas as contagens</translation>
    </message>
</context>
<context>
    <name>WindowTexts</name>
    <message>
        <source>no rolls</source>
        <extracomment>What a bar shows after a reset, when nothing has been rolled since.</extracomment>
        <translation>nenhuma jogada</translation>
    </message>
    <message>
        <source>Face %1: %2</source>
        <extracomment>A bar&apos;s name for a screen reader, and its tooltip: the face (%1, 1 to 6) and the bar&apos;s share (%2).</extracomment>
        <translation>Face %1: %2</translation>
    </message>
    <message>
        <source>No rolls</source>
        <extracomment>The chart after a reset, when nothing has been rolled since.</extracomment>
        <translation>Nenhuma jogada</translation>
    </message>
    <message numerus="yes">
        <source>%1%, %2 of %3 roll(s)</source>
        <extracomment>A bar&apos;s share of all rolls: its whole percent (%1, rounded down), the rolls of its face (%2) and all rolls since the reset (%3), whose number chooses the plural form.</extracomment>
        <translation>
            <numerusform>%1%, %2 de %3 jogada</numerusform>
            <numerusform>%1%, %2 de %3 jogadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Total: %1 roll(s)</source>
        <extracomment>The chart&apos;s last line: all rolls since the reset (%1), whose number chooses the plural form.</extracomment>
        <translation>
            <numerusform>Total: %1 jogada</numerusform>
            <numerusform>Total: %1 jogadas</numerusform>
        </translation>
    </message>
</context>
</TS>
