<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="nl">
<context>
    <name>Gedeeld</name>
    <message numerus="yes">
        <source>%n antwoorden wachten om naar de gedeelde opslag te gaan.</source>
        <translation>
            <numerusform>%n antwoord wacht om naar de gedeelde opslag te gaan.</numerusform>
            <numerusform>%n antwoorden wachten om naar de gedeelde opslag te gaan.</numerusform>
        </translation>
    </message>
</context>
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
    <name>tintavo::Groepspaneel</name>
    <message numerus="yes">
        <source>%1: %n antwoorden in de laatste 7 dagen.</source>
        <translation>
            <numerusform>%1: %n antwoord in de laatste 7 dagen.</numerusform>
            <numerusform>%1: %n antwoorden in de laatste 7 dagen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 kent %n kleuren.</source>
        <translation>
            <numerusform>%1 kent %n kleur.</numerusform>
            <numerusform>%1 kent %n kleuren.</numerusform>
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
    <message numerus="yes">
        <source>Nieuw: %n</source>
        <translation>
            <numerusform>Nieuw: %n</numerusform>
            <numerusform>Nieuw: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Al in de groep, blijven zoals ze zijn: %n</source>
        <translation>
            <numerusform>Al in de groep, blijven zoals ze zijn: %n</numerusform>
            <numerusform>Al in de groep, blijven zoals ze zijn: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Niet gebruikt: %n</source>
        <translation>
            <numerusform>Niet gebruikt: %n</numerusform>
            <numerusform>Niet gebruikt: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n kinderen toegevoegd.</source>
        <translation>
            <numerusform>%n kind toegevoegd.</numerusform>
            <numerusform>%n kinderen toegevoegd.</numerusform>
        </translation>
    </message>
</context>
</TS>
