<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="nl">
<context>
    <name>Opslag</name>
    <message numerus="yes">
        <source>%n antwoorden wachten nog om bewaard te worden.</source>
        <translation>
            <numerusform>%n antwoord wacht nog om bewaard te worden.</numerusform>
            <numerusform>%n antwoorden wachten nog om bewaard te worden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Er konden niet meer antwoorden wachten: %n antwoorden zijn niet bewaard.</source>
        <translation>
            <numerusform>Er konden niet meer antwoorden wachten: %n antwoord is niet bewaard.</numerusform>
            <numerusform>Er konden niet meer antwoorden wachten: %n antwoorden zijn niet bewaard.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tintavo::Voortgangpaneel</name>
    <message numerus="yes">
        <source>en nog %n dagen eerder</source>
        <translation>
            <numerusform>en nog %n dag eerder</numerusform>
            <numerusform>en nog %n dagen eerder</numerusform>
        </translation>
    </message>
</context>
</TS>
