<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="nl">
<context>
    <name>Contact</name>
    <message>
        <source>Er is een verzendingsfout opgetreden (Niet online? Fout emailadres?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U heeft volgend bericht verzonden vanuit het programma &lt;Tintavo&gt; :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vriendelijke groeten,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatisch antwoord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uw bericht is verzonden, maar de kopie naar %1 kon niet worden afgeleverd.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uw Bericht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EMailAdres</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Tintavo

Dit Programma is bedoeld voor kleuters en eventueel 
anderstaligen om de kleuren te leren kennen.

Standaard staat het geluid aan en worden zowel de 
kleurnamen als de andere geluiden hoorbaar.
Indien dit storend werkt ( naargelang de oefenomgeving ) 
kan het geluid uitgeschakeld worden met de betreffende knop 
in de menubalk bovenaan.

Er zijn ook een aantal contextgevoelige hulppagina&apos;s 
ingebouwd die u kan raadplegen via de help-knop (met 
vraagteken) in de menubalk.

Indien u wil reageren op dit programma kan u ook klikken 
op de knop ( man met hoed ) helemaal links op de 
menubalk.

Veel oefenplezier gewenst.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ontwerper/programmeur : %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aanwijzen

Dit is de eerste test of u de kleuren goed kent.

De kleuren zijn net zoals bij de knop &apos;Luisteren&apos; mooi 
gesorteerd volgens kleur.
- De eerste rij bevat  de &apos;gewone&apos; kleuren ( indien bij &apos;opties 
kleuren&apos;, &apos;gewone kleuren&apos; geselecteerd is ).
- De tweede rij bevat de &apos;donkere&apos; kleuren  ( indien bij &apos;opties 
kleuren&apos;, &apos;donkere kleuren&apos; geselecteerd is ).
- De derde rij bevat de &apos;lichte&apos; kleuren ( indien bij &apos;opties 
kleuren&apos;, &apos;lichte kleuren&apos; geselecteerd is )

Telkens u op de grote knop met het vraagteken klikt, hoort of 
leest u welke kleur u moet aanduiden.

Een aangepaste smiley en geluid informeren u over goed- of 
fout.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oefening 1

Deze oefening is in feite gelijkaardig aan de oefening bij de 
knop &apos;Aanwijzen&apos;.

De kleuren zijn echter niet zoals bij de knop &apos;Aanwijzen&apos; mooi 
gesorteerd volgens kleur, maar willekeurig door elkaar 
gehaald.
In deze oefening werken ook &apos;Alle kleuren&apos; mee! 

Telkens u op de grote knop met het vraagteken klikt, hoort of 
leest u welke kleur u moet aanduiden.

Een aangepaste smiley en geluid informeren u over goed- of 
fout.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oefening 2

Tijdens deze oefening is het de bedoeling dat u alle figuurtjes 
&apos;met de zelfde kleur&apos; aanduid. 

Een aangepaste smiley/geluid zal te zien/horen zijn als u een 
figuurtje aanduidt.

- Bij een juiste aanduiding zal op het figuurtje een sterretje 
verschijnen.
- Bij een foute aanduiding zullen alle reeds juist- aangeduide 
figuurtjes, hun sterretje verliezen.
- Als &apos;alle&apos; figuurtjes met de juiste kleur aangeduid zijn, krijg je 
een gepast geluid te horen en zal automatisch een nieuwe 
oefening verschijnen.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opties kleuren.

Hier kan u instellen welke kleuren u wenst te gebruiken 
tijdens de leerprocessen (de knoppen &apos;Luisteren&apos; en 
&apos;Aanwijzen&apos;)

Voor beginnelingen is het aan te raden om de instellingen 
&apos;Lichte kleuren&apos; en &apos;Donkere kleuren&apos; uit te schakelen omdat er 
verwarring kan ontstaan aangezien dit programma een 
verschil maakt tussen gewone kleuren, donkere kleuren en 
lichte kleuren.

Voorbeeld : &apos;Blauw&apos; is geen &apos;donkerblauw&apos; en ook geen 
&apos;lichtblauw&apos;.
Als het programma vraagt om Blauw aan te duiden en u duidt 
donkerblauw aan (wat in feite ook blauw is ), dan zal dit 
aanzien worden als fout. Het zelfde gebeurt als u gevraagd 
wordt om donkerblauw aan te duiden en u duidt &apos;blauw&apos; aan.

Kindslot : knoppen voor volwassenen werken dan pas na 2 
seconden vasthouden en het aantikken van 1, 2 en 3. Vink 
&apos;Kindslot&apos; uit om het slot op te heffen.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Kleur</name>
    <message>
        <source>Wit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zwart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donker grijs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grijs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licht grijs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donker rood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licht rood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donker groen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licht groen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donker blauw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blauw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licht blauw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donker geel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licht geel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donker bruin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bruin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licht bruin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donker paars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licht paars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donker oranje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oranje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licht oranje</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Modus</name>
    <message>
        <source>Luisteren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aanwijzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oefening 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oefening 2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Opslag</name>
    <message>
        <source>Een ander programma houdt het bestand met de antwoorden bezet; de antwoorden wachten tot het vrij is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De antwoorden kunnen nu niet bewaard worden, want de schijf is vol. Ze wachten tot er weer ruimte is; spelen gaat gewoon door.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De antwoorden kunnen nu niet in het bestand geschreven worden; Tintavo probeert het steeds opnieuw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Het bestand met de antwoorden komt van een nieuwere Tintavo. Het is apart gezet als &quot;%1&quot;; de antwoorden worden vanaf nu in een nieuw bestand bewaard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Het bestand met de antwoorden was beschadigd. Het is apart gezet als &quot;%1&quot;; de antwoorden worden vanaf nu in een nieuw bestand bewaard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De antwoorden worden niet bewaard: Tintavo kan niet schrijven in de map &quot;%1&quot;. Spelen gaat gewoon door.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n antwoorden wachten nog om bewaard te worden.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Er konden niet meer antwoorden wachten: %n antwoorden zijn niet bewaard.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Trainer</name>
    <message>
        <source>Klik op een kleur en luister.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wijs de juiste kleur aan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wijs de &apos;zelfde&apos; kleuren aan.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Voortgang</name>
    <message>
        <source>%1 gekozen voor %2: %3x</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tintavo::Kindkeuze</name>
    <message>
        <source>Wie speelt er?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tintavo::Kindslot</name>
    <message>
        <source>Volwassene: houd STOP 2 seconden vast, tik dan 1, 2, 3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tintavo::TForm1</name>
    <message>
        <source>Gewone kleuren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichte kleuren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donkere kleuren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leerproces 1 (Klik op een kleur en luister /lees hoe de kleur noemt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leerproces 2 (Luister/lees de kleurnaam en duid de genoemde kleur aan)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oefening 1 (Zelfde actie als leerproces 2, met dit verschil dat de kleuren willekeurig door elkaar staan)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oefening 2 (Wijs de &apos;zelfde&apos; kleuren aan)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klik hier voor de volgende opdracht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opties kleuren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instellingen voor het aantal te gebruiken kleuren  tijdens het leerproces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geen Geluid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geluid aan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geluid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geluid uit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STOP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programma afsluiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kindslot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knoppen voor volwassenen werken pas na 2 seconden vasthouden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voortgang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wat kent het kind? Antwoorden, kinderen en instellingen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De taal van alles wat een volwassene leest; de kleuren blijven Nederlands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertaling tonen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Onder de Nederlandse naam van een kleur die naam in uw taal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klik hier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vul uw emailadres in. U krijgt een kopie in uw mailbox.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verzenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tintavo::Toepassing</name>
    <message>
        <source>Er is een onverwachte fout opgetreden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tintavo::Voortgangpaneel</name>
    <message>
        <source>%1: nog niet gevraagd.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kent de kleur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nog niet zeker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2. Laatste 7 dagen %3 van %4 goed, in totaal %5 van %6 goed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7 d: %1/%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Een naam heeft ten hoogste %1 tekens; deze heeft er %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laat spelen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verwijderen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nieuw kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naam wijzigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antwoorden bijhouden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moeilijke kleuren vaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bij Aanwijzen en Oefening 1 komen kleuren die het kind de laatste keren fout had vaker terug.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De antwoorden worden gelezen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groen: kent de kleur (de laatste 3 vragen goed).   Oranje: nog niet zeker.   Grijs: nog niet gevraagd.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporteren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle antwoorden van dit kind bewaren als CSV-bestand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alles vergeten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ eerst een naam die nog niet gebruikt wordt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ eerst de nieuwe naam, een die nog niet gebruikt wordt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 verwijderen, met alle antwoorden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle antwoorden van %1 vergeten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antwoorden exporteren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV-bestand (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wat kent %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nu speelt: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vaak verwisseld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nog niets verwisseld.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gespeelde dagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 goed, %3 fout</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>en nog %n dagen eerder</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Nog niet gespeeld.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De antwoorden van %1 staan in &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Het bestand &quot;%1&quot; kon niet worden geschreven.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
