<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nl">
<context>
    <name>Contact</name>
    <message>
        <source>Er is een verzendingsfout opgetreden (Niet online? Fout emailadres?)</source>
        <translation>The message could not be sent (Not online? Wrong e-mail address?)</translation>
    </message>
    <message>
        <source>U heeft volgend bericht verzonden vanuit het programma &lt;Tintavo&gt; :</source>
        <translation>You sent the following message from the program &lt;Tintavo&gt;:</translation>
    </message>
    <message>
        <source>Vriendelijke groeten,</source>
        <translation>Kind regards,</translation>
    </message>
    <message>
        <source>Automatisch antwoord</source>
        <translation>Automatic reply</translation>
    </message>
    <message>
        <source>Uw bericht is verzonden, maar de kopie naar %1 kon niet worden afgeleverd.</source>
        <translation>Your message has been sent, but the copy to %1 could not be delivered.</translation>
    </message>
    <message>
        <source>Uw Bericht</source>
        <translation>Your message</translation>
    </message>
    <message>
        <source>EMailAdres</source>
        <translation>E-mail address</translation>
    </message>
</context>
<context>
    <name>Gedeeld</name>
    <message>
        <source>De regel voor de gedeelde opslag is niet te lezen: %1</source>
        <translation>The line for the shared record cannot be read: %1</translation>
    </message>
    <message>
        <source>Een wachtwoord hoort niet in deze regel. Tintavo leest het uit ~/.pgpass; zet het daar met &quot;tintavo-klas wachtwoord&quot;.</source>
        <translation>A password does not belong in this line. Tintavo reads it from ~/.pgpass; put it there with &quot;tintavo-klas wachtwoord&quot;.</translation>
    </message>
    <message>
        <source>Er is geen wachtwoord voor de gedeelde opslag op %1 gevonden. Zet het in ~/.pgpass met &quot;tintavo-klas wachtwoord&quot;.</source>
        <translation>No password was found for the shared record on %1. Put it in ~/.pgpass with &quot;tintavo-klas wachtwoord&quot;.</translation>
    </message>
    <message>
        <source>De server van de gedeelde opslag op %1 weigert het wachtwoord. Zet het juiste in ~/.pgpass met &quot;tintavo-klas wachtwoord&quot;.</source>
        <translation>The shared record&apos;s server on %1 refuses the password. Put the right one in ~/.pgpass with &quot;tintavo-klas wachtwoord&quot;.</translation>
    </message>
    <message>
        <source>De server &quot;%1&quot; van de gedeelde opslag is niet gevonden. Kijk de naam na in &quot;Gedeelde opslag&quot;.</source>
        <translation>The shared record&apos;s server &quot;%1&quot; was not found. Check the name in &quot;Shared record&quot;.</translation>
    </message>
    <message>
        <source>De server van de gedeelde opslag op %1 antwoordt niet.</source>
        <translation>The shared record&apos;s server on %1 does not answer.</translation>
    </message>
    <message>
        <source>De server van de gedeelde opslag op %1 laat deze computer niet toe: %2</source>
        <translation>The shared record&apos;s server on %1 does not let this computer in: %2</translation>
    </message>
    <message>
        <source>De gedeelde opslag op %1 gaf een fout: %2</source>
        <translation>The shared record on %1 gave an error: %2</translation>
    </message>
    <message>
        <source>De database van de gedeelde opslag op %1 is nog niet opgezet: voer daar &quot;tintavo-klas opzetten&quot; uit.</source>
        <translation>The shared record&apos;s database on %1 has not been set up yet: run &quot;tintavo-klas opzetten&quot; there.</translation>
    </message>
    <message>
        <source>De gedeelde opslag op %1 heeft schemaversie %2; deze Tintavo kent versie %3. Er wordt niets naar geschreven: werk Tintavo of de gedeelde opslag bij.</source>
        <translation>The shared record on %1 has schema version %2; this Tintavo knows version %3. Nothing is written to it: update Tintavo or the shared record.</translation>
    </message>
    <message>
        <source>De gedeelde opslag is sinds %1 niet bereikt. %2 Spelen gaat gewoon door: de antwoorden wachten op deze computer, en wat hier staat, komt alleen van deze computer.</source>
        <translation>The shared record has not been reached since %1. %2 Play goes on as usual: the answers wait on this computer, and what is shown here comes from this computer only.</translation>
    </message>
    <message numerus="yes">
        <source>%n antwoorden wachten om naar de gedeelde opslag te gaan.</source>
        <translation>
            <numerusform>%n answer is waiting to go to the shared record.</numerusform>
            <numerusform>%n answers are waiting to go to the shared record.</numerusform>
        </translation>
    </message>
    <message>
        <source>De verbinding met de gedeelde opslag op %1 is verbroken.</source>
        <translation>The connection to the shared record on %1 was lost.</translation>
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
        <translation>Tintavo

This program helps young children, and speakers of other languages, to learn the names of the colours.

The sound is on from the start: you hear the names of the colours and the other sounds. If that is disturbing where you practise, you can switch the sound off with its button in the menu bar at the top.

There are also help pages for each part of the program. Open them with the help button (with the question mark) in the menu bar.

If you would like to tell us what you think of this program, click the button (a man with a hat) at the far left of the menu bar.

Have fun practising!
</translation>
    </message>
    <message>
        <source>Ontwerper/programmeur : %1.</source>
        <translation>Designer/programmer: %1.</translation>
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
        <translation>Point

This is the first test of how well you know the colours.

Just as with the &apos;Listen&apos; button, the colours are neatly sorted by colour.
- The first row holds the &apos;normal&apos; colours (if &apos;Normal colours&apos; is ticked in &apos;Colour options&apos;).
- The second row holds the &apos;dark&apos; colours (if &apos;Dark colours&apos; is ticked in &apos;Colour options&apos;).
- The third row holds the &apos;light&apos; colours (if &apos;Light colours&apos; is ticked in &apos;Colour options&apos;).

Each time you click the big button with the question mark, you hear or read which colour to point to.

A smiley and a sound tell you whether you were right or wrong.
</translation>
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
        <translation>Exercise 1

This exercise is much the same as the one under the &apos;Point&apos; button.

But here the colours are not sorted by colour as in &apos;Point&apos;: they are shuffled at random.
In this exercise all the colours take part!

Each time you click the big button with the question mark, you hear or read which colour to point to.

A smiley and a sound tell you whether you were right or wrong.
</translation>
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
        <translation>Exercise 2

In this exercise, the aim is to point to all the little figures &apos;with the same colour&apos;.

Each time you point to a figure, you see a smiley and hear a sound.

- When you point to a right one, a little star appears on it.
- When you point to a wrong one, all the figures you had already found lose their stars.
- When &apos;all&apos; the figures of the right colour have been found, you hear a cheerful sound and a new exercise appears by itself.
</translation>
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
seconden vasthouden en het aantikken van 1, 2, 3 en 4. 
Vink &apos;Kindslot&apos; uit om het slot op te heffen.
</source>
        <translation>Colour options.

Here you choose which colours are used while learning (the &apos;Listen&apos; and &apos;Point&apos; buttons).

For beginners it is best to switch off &apos;Light colours&apos; and &apos;Dark colours&apos;. This program tells normal colours, dark colours and light colours apart, and that can be confusing at first.

For example: &apos;Blauw&apos; (blue) is not &apos;Donker blauw&apos; (dark blue), nor &apos;Licht blauw&apos; (light blue). If the program asks for Blauw and you point to Donker blauw (which is really a blue too), it counts as wrong. The same happens when you are asked for Donker blauw and you point to &apos;Blauw&apos;.

Child lock: the buttons for adults then only work after you hold them for 2 seconds and tap 1, 2, 3 and 4. Untick &apos;Child lock&apos; to lift the lock.
</translation>
    </message>
</context>
<context>
    <name>Klas</name>
    <message>
        <source>Wachtwoord voor de computers: </source>
        <translation>Password for the computers: </translation>
    </message>
    <message>
        <source>Nog eens hetzelfde wachtwoord: </source>
        <translation>The same password again: </translation>
    </message>
    <message>
        <source>De twee wachtwoorden zijn niet gelijk. Er is niets veranderd.</source>
        <translation>The two passwords are not the same. Nothing has been changed.</translation>
    </message>
    <message>
        <source>Een leeg wachtwoord kan niet. Er is niets veranderd.</source>
        <translation>A password cannot be empty. Nothing has been changed.</translation>
    </message>
    <message>
        <source>De database &quot;%1&quot; heeft al een schema tintavo, maar zonder leesbare schemaversie. Er is niets veranderd.</source>
        <translation>The database &quot;%1&quot; already has a schema tintavo, but without a schema version that can be read. Nothing has been changed.</translation>
    </message>
    <message>
        <source>De database &quot;%1&quot; heeft schemaversie %2; dit tintavo-klas kent versie %3. Er is niets veranderd: werk eerst tintavo-klas of de database bij.</source>
        <translation>The database &quot;%1&quot; has schema version %2; this tintavo-klas knows version %3. Nothing has been changed: first update tintavo-klas or the database.</translation>
    </message>
    <message>
        <source>%1 is mislukt: %2</source>
        <translation>%1 failed: %2</translation>
    </message>
    <message>
        <source>Gebruik:
  tintavo-klas opzetten [--database NAAM] [--server NAAM] [--poort N]
      Zet de gedeelde opslag op, op de computer met PostgreSQL, als superuser van
      PostgreSQL (sudo -u postgres tintavo-klas opzetten). Vraagt het wachtwoord voor
      de computers en toont de regel voor &quot;Gedeelde opslag&quot;.
  tintavo-klas wachtwoord &quot;REGEL&quot;
      Zet op een computer het wachtwoord voor de gedeelde opslag in ~/.pgpass.
  tintavo-klas controleren &quot;REGEL&quot;
      Kijkt na of deze computer de gedeelde opslag kan gebruiken zoals Tintavo.
  tintavo-klas --help
      Toont deze uitleg.</source>
        <translation>Usage:
  tintavo-klas opzetten [--database NAME] [--server NAME] [--poort N]
      Sets up the shared record, on the computer with PostgreSQL, as a superuser of
      PostgreSQL (sudo -u postgres tintavo-klas opzetten). Asks for the password for
      the computers and shows the line for &quot;Shared record&quot;.
  tintavo-klas wachtwoord &quot;LINE&quot;
      Puts the password for the shared record in ~/.pgpass on a computer.
  tintavo-klas controleren &quot;LINE&quot;
      Checks whether this computer can use the shared record as Tintavo does.
  tintavo-klas --help
      Shows this help.</translation>
    </message>
    <message>
        <source>Geen verbinding met PostgreSQL op %1. Voer dit uit op de computer met PostgreSQL, als superuser: sudo -u postgres tintavo-klas opzetten</source>
        <translation>No connection to PostgreSQL on %1. Run this on the computer with PostgreSQL, as a superuser: sudo -u postgres tintavo-klas opzetten</translation>
    </message>
    <message>
        <source>Dit vraagt een superuser van PostgreSQL: sudo -u postgres tintavo-klas opzetten</source>
        <translation>This needs a superuser of PostgreSQL: sudo -u postgres tintavo-klas opzetten</translation>
    </message>
    <message>
        <source>De rol %1 maken</source>
        <translation>Creating the role %1</translation>
    </message>
    <message>
        <source>Het wachtwoord kon niet versleuteld worden: %1</source>
        <translation>The password could not be encrypted: %1</translation>
    </message>
    <message>
        <source>Het wachtwoord van %1 zetten</source>
        <translation>Setting the password of %1</translation>
    </message>
    <message>
        <source>De database %1 maken</source>
        <translation>Creating the database %1</translation>
    </message>
    <message>
        <source>De rechten op de database %1 zetten</source>
        <translation>Setting the rights on the database %1</translation>
    </message>
    <message>
        <source>Het schema public afschermen</source>
        <translation>Closing off the schema public</translation>
    </message>
    <message>
        <source>De tabellen maken</source>
        <translation>Creating the tables</translation>
    </message>
    <message>
        <source>De rechten van de computers zetten</source>
        <translation>Setting the computers&apos; rights</translation>
    </message>
    <message>
        <source>De gedeelde opslag is opgezet in de database &quot;%1&quot; (schemaversie %2).</source>
        <translation>The shared record has been set up in the database &quot;%1&quot; (schema version %2).</translation>
    </message>
    <message>
        <source>De database &quot;%1&quot; had de gedeelde opslag al (schemaversie %2): die blijft zoals hij is; het wachtwoord van de computers is opnieuw gezet.</source>
        <translation>The database &quot;%1&quot; already had the shared record (schema version %2): it stays as it is; the computers&apos; password has been set again.</translation>
    </message>
    <message>
        <source>Plak deze regel op elke computer in het veld &quot;Gedeelde opslag&quot;:</source>
        <translation>Paste this line on every computer into the field &quot;Shared record&quot;:</translation>
    </message>
    <message>
        <source>Het wachtwoord staat niet in die regel. Zet het op elke computer, als de gebruiker die Tintavo speelt, met:</source>
        <translation>The password is not in that line. Put it on every computer, as the user who plays Tintavo, with:</translation>
    </message>
    <message>
        <source>of zet de regel met het wachtwoord als dienst in pg_service.conf en plak dan &quot;service=NAAM&quot;.</source>
        <translation>or put the line with the password as a service in pg_service.conf and then paste &quot;service=NAME&quot;.</translation>
    </message>
    <message>
        <source>Kijk het daarna na met: tintavo-klas controleren &quot;%1&quot;</source>
        <translation>Then check it with: tintavo-klas controleren &quot;%1&quot;</translation>
    </message>
    <message>
        <source>PostgreSQL moet op het netwerk van de school luisteren: zet listen_addresses in postgresql.conf, en laat de computers toe in pg_hba.conf, bijvoorbeeld met</source>
        <translation>PostgreSQL must listen on the school&apos;s network: set listen_addresses in postgresql.conf, and let the computers in through pg_hba.conf, for example with</translation>
    </message>
    <message>
        <source>Met sslmode=require in de regel verbindt een computer alleen over TLS.</source>
        <translation>With sslmode=require in the line, a computer connects only over TLS.</translation>
    </message>
    <message>
        <source>Deze regel noemt een dienst uit pg_service.conf: zet het wachtwoord daar bij die dienst (password=...), of gebruik een regel met host=, port=, dbname= en user=.</source>
        <translation>This line names a service from pg_service.conf: put the password there, with that service (password=...), or use a line with host=, port=, dbname= and user=.</translation>
    </message>
    <message>
        <source>Er is geen thuismap om ~/.pgpass in te zetten; zet PGPASSFILE.</source>
        <translation>There is no home folder to put ~/.pgpass in; set PGPASSFILE.</translation>
    </message>
    <message>
        <source>%1 kon niet geschreven worden: %2</source>
        <translation>%1 could not be written: %2</translation>
    </message>
    <message>
        <source>Het wachtwoord voor %1 op %2:%3 (database %4) staat in %5.</source>
        <translation>The password for %1 on %2:%3 (database %4) is in %5.</translation>
    </message>
    <message>
        <source>Verbinding met %1: in orde.</source>
        <translation>Connection to %1: OK.</translation>
    </message>
    <message>
        <source>Schema: niet in orde. %1</source>
        <translation>Schema: not OK. %1</translation>
    </message>
    <message>
        <source>Verbinding: niet in orde. %1</source>
        <translation>Connection: not OK. %1</translation>
    </message>
    <message>
        <source>Verbinding met %1: in orde, over TLS.</source>
        <translation>Connection to %1: OK, over TLS.</translation>
    </message>
    <message>
        <source>Verbinding met %1: in orde, zonder TLS (sslmode=require in de regel eist TLS).</source>
        <translation>Connection to %1: OK, without TLS (sslmode=require in the line demands TLS).</translation>
    </message>
    <message>
        <source>Schemaversie %1: in orde.</source>
        <translation>Schema version %1: OK.</translation>
    </message>
    <message>
        <source>%1: in orde.</source>
        <translation>%1: OK.</translation>
    </message>
    <message>
        <source>%1: niet in orde.</source>
        <translation>%1: not OK.</translation>
    </message>
    <message>
        <source>%1: niet in orde. %2</source>
        <translation>%1: not OK. %2</translation>
    </message>
    <message>
        <source>Een kind en een antwoord toevoegen, lezen en verwijderen (teruggedraaid)</source>
        <translation>Adding, reading and removing a child and an answer (rolled back)</translation>
    </message>
    <message>
        <source>Geen eigenaar van het schema of de tabellen</source>
        <translation>Not the owner of the schema or the tables</translation>
    </message>
    <message>
        <source>Geen superuser</source>
        <translation>Not a superuser</translation>
    </message>
    <message>
        <source>Kan niets nieuws maken in het schema tintavo</source>
        <translation>Cannot create anything new in the schema tintavo</translation>
    </message>
    <message>
        <source>Deze computer kan de gedeelde opslag gebruiken.</source>
        <translation>This computer can use the shared record.</translation>
    </message>
    <message>
        <source>Niet alles is in orde: kijk na wat hierboven niet in orde is.</source>
        <translation>Not everything is OK: check what is not OK above.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; vraagt één regel voor de gedeelde opslag, tussen aanhalingstekens.</source>
        <translation>&quot;%1&quot; needs one line for the shared record, in quotes.</translation>
    </message>
    <message>
        <source>Onbekende opdracht: %1</source>
        <translation>Unknown command: %1</translation>
    </message>
    <message>
        <source>%1 vraagt een waarde.</source>
        <translation>%1 needs a value.</translation>
    </message>
    <message>
        <source>--poort vraagt een getal van 1 tot 65535.</source>
        <translation>--poort needs a number from 1 to 65535.</translation>
    </message>
    <message>
        <source>Onbekende of lege optie: %1</source>
        <translation>Unknown or empty option: %1</translation>
    </message>
</context>
<context>
    <name>Kleur</name>
    <message>
        <source>Wit</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Zwart</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Donker grijs</source>
        <translation>Dark grey</translation>
    </message>
    <message>
        <source>Grijs</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Licht grijs</source>
        <translation>Light grey</translation>
    </message>
    <message>
        <source>Donker rood</source>
        <translation>Dark red</translation>
    </message>
    <message>
        <source>Rood</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Licht rood</source>
        <translation>Light red</translation>
    </message>
    <message>
        <source>Donker groen</source>
        <translation>Dark green</translation>
    </message>
    <message>
        <source>Groen</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Licht groen</source>
        <translation>Light green</translation>
    </message>
    <message>
        <source>Donker blauw</source>
        <translation>Dark blue</translation>
    </message>
    <message>
        <source>Blauw</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Licht blauw</source>
        <translation>Light blue</translation>
    </message>
    <message>
        <source>Donker geel</source>
        <translation>Dark yellow</translation>
    </message>
    <message>
        <source>Geel</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Licht geel</source>
        <translation>Light yellow</translation>
    </message>
    <message>
        <source>Donker bruin</source>
        <translation>Dark brown</translation>
    </message>
    <message>
        <source>Bruin</source>
        <translation>Brown</translation>
    </message>
    <message>
        <source>Licht bruin</source>
        <translation>Light brown</translation>
    </message>
    <message>
        <source>Donker paars</source>
        <translation>Dark purple</translation>
    </message>
    <message>
        <source>Paars</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>Licht paars</source>
        <translation>Light purple</translation>
    </message>
    <message>
        <source>Donker oranje</source>
        <translation>Dark orange</translation>
    </message>
    <message>
        <source>Oranje</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Licht oranje</source>
        <translation>Light orange</translation>
    </message>
</context>
<context>
    <name>Modus</name>
    <message>
        <source>Luisteren</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source>Aanwijzen</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Oefening 1</source>
        <translation>Exercise 1</translation>
    </message>
    <message>
        <source>Oefening 2</source>
        <translation>Exercise 2</translation>
    </message>
</context>
<context>
    <name>Opslag</name>
    <message>
        <source>Een ander programma houdt het bestand met de antwoorden bezet; de antwoorden wachten tot het vrij is.</source>
        <translation>Another program is using the file with the answers; the answers wait until it is free.</translation>
    </message>
    <message>
        <source>De antwoorden kunnen nu niet bewaard worden, want de schijf is vol. Ze wachten tot er weer ruimte is; spelen gaat gewoon door.</source>
        <translation>The answers cannot be saved now because the disk is full. They wait until there is room again; play goes on as usual.</translation>
    </message>
    <message>
        <source>De antwoorden kunnen nu niet in het bestand geschreven worden; Tintavo probeert het steeds opnieuw.</source>
        <translation>The answers cannot be written to the file now; Tintavo keeps trying.</translation>
    </message>
    <message>
        <source>Het bestand met de antwoorden komt van een nieuwere Tintavo. Het is apart gezet als &quot;%1&quot;; de antwoorden worden vanaf nu in een nieuw bestand bewaard.</source>
        <translation>The file with the answers comes from a newer Tintavo. It has been set aside as &quot;%1&quot;; from now on the answers are saved in a new file.</translation>
    </message>
    <message>
        <source>Het bestand met de antwoorden was beschadigd. Het is apart gezet als &quot;%1&quot;; de antwoorden worden vanaf nu in een nieuw bestand bewaard.</source>
        <translation>The file with the answers was damaged. It has been set aside as &quot;%1&quot;; from now on the answers are saved in a new file.</translation>
    </message>
    <message>
        <source>De antwoorden worden niet bewaard: Tintavo kan niet schrijven in de map &quot;%1&quot;. Spelen gaat gewoon door.</source>
        <translation>The answers are not being saved: Tintavo cannot write in the folder &quot;%1&quot;. Play goes on as usual.</translation>
    </message>
    <message numerus="yes">
        <source>%n antwoorden wachten nog om bewaard te worden.</source>
        <translation>
            <numerusform>%n answer is still waiting to be saved.</numerusform>
            <numerusform>%n answers are still waiting to be saved.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Er konden niet meer antwoorden wachten: %n antwoorden zijn niet bewaard.</source>
        <translation>
            <numerusform>No room for more waiting answers: %n answer was not saved.</numerusform>
            <numerusform>No room for more waiting answers: %n answers were not saved.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Trainer</name>
    <message>
        <source>Klik op een kleur en luister.</source>
        <translation>Click a colour and listen.</translation>
    </message>
    <message>
        <source>Wijs de juiste kleur aan.</source>
        <translation>Point to the right colour.</translation>
    </message>
    <message>
        <source>Wijs de &apos;zelfde&apos; kleuren aan.</source>
        <translation>Point to the &apos;same&apos; colours.</translation>
    </message>
</context>
<context>
    <name>Voortgang</name>
    <message>
        <source>%1 gekozen voor %2: %3x</source>
        <translation>%1 chosen for %2: %3x</translation>
    </message>
</context>
<context>
    <name>kleuren</name>
    <message>
        <source>Tintavo kon niet gestart worden.

Er is gezocht naar het programma &quot;tintavo&quot; in deze mappen:
</source>
        <translation>Tintavo could not be started.

The program &quot;tintavo&quot; was looked for in these folders:
</translation>
    </message>
    <message>
        <source>

Installeer Tintavo opnieuw, of zet de map met &quot;tintavo&quot; in het zoekpad (PATH).</source>
        <translation>

Install Tintavo again, or add the folder that holds &quot;tintavo&quot; to the search path (PATH).</translation>
    </message>
</context>
<context>
    <name>setup</name>
    <message>
        <source>Tintavo nu starten?</source>
        <translation>Start Tintavo now?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Neen</source>
        <translation>No</translation>
    </message>
    <message>
        <source>De file %1 is niet gevonden</source>
        <translation>The file %1 was not found</translation>
    </message>
    <message>
        <source>Tintavo kon niet op het bureaublad gezet worden.</source>
        <translation>Tintavo could not be put on the desktop.</translation>
    </message>
</context>
<context>
    <name>tintavo::Groepspaneel</name>
    <message>
        <source>%1 kent %2.</source>
        <translation>%1 knows %2.</translation>
    </message>
    <message>
        <source>%1 kent %2 nog niet zeker.</source>
        <translation>%1 is not sure of %2 yet.</translation>
    </message>
    <message>
        <source>%1 is %2 nog niet gevraagd.</source>
        <translation>%1 has not been asked %2 yet.</translation>
    </message>
    <message>
        <source>Wat kent de groep?</source>
        <translation>What does the group know?</translation>
    </message>
    <message>
        <source>Terug</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Terug naar het overzicht van één kind</source>
        <translation>Back to one child&apos;s overview</translation>
    </message>
    <message>
        <source>Op naam</source>
        <translation>By name</translation>
    </message>
    <message>
        <source>Op aantal bekend</source>
        <translation>By colours known</translation>
    </message>
    <message>
        <source>Exporteren</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>De tabel van de groep bewaren als CSV-bestand</source>
        <translation>Save the group&apos;s table as a CSV file</translation>
    </message>
    <message>
        <source>De antwoorden worden gelezen.</source>
        <translation>Reading the answers.</translation>
    </message>
    <message>
        <source>✓ groen: kent de kleur (de laatste 3 vragen goed).   ? oranje: nog niet zeker.   – grijs: nog niet gevraagd.   Klik op een rij voor het overzicht van dat kind.</source>
        <translation>✓ green: knows the colour (last 3 questions right).   ? orange: not sure yet.   – grey: not asked yet.   Click a row for that child&apos;s overview.</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Child</translation>
    </message>
    <message>
        <source>7 dagen</source>
        <translation>7 days</translation>
    </message>
    <message>
        <source>Antwoorden in de laatste 7 dagen</source>
        <translation>Answers in the last 7 days</translation>
    </message>
    <message>
        <source>Bekend</source>
        <translation>Known</translation>
    </message>
    <message>
        <source>Aantal kleuren dat het kind kent</source>
        <translation>Number of colours the child knows</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n antwoorden in de laatste 7 dagen.</source>
        <translation>
            <numerusform>%1: %n answer in the last 7 days.</numerusform>
            <numerusform>%1: %n answers in the last 7 days.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 kent %n kleuren.</source>
        <translation>
            <numerusform>%1 knows %n colour.</numerusform>
            <numerusform>%1 knows %n colours.</numerusform>
        </translation>
    </message>
    <message>
        <source>De groep exporteren</source>
        <translation>Export the group</translation>
    </message>
    <message>
        <source>CSV-bestand (*.csv)</source>
        <translation>CSV file (*.csv)</translation>
    </message>
    <message>
        <source>De tabel van de groep staat in &quot;%1&quot;.</source>
        <translation>The group&apos;s table is in &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Het bestand &quot;%1&quot; kon niet worden geschreven.</source>
        <translation>The file &quot;%1&quot; could not be written.</translation>
    </message>
</context>
<context>
    <name>tintavo::Kindkeuze</name>
    <message>
        <source>Wie speelt er?</source>
        <translation>Who is playing?</translation>
    </message>
</context>
<context>
    <name>tintavo::Kindslot</name>
    <message>
        <source>Volwassene: houd STOP 2 seconden vast, tik dan 1, 2, 3, 4</source>
        <translation>Adult: hold STOP for 2 seconds, then tap 1, 2, 3, 4</translation>
    </message>
</context>
<context>
    <name>tintavo::StemVenster</name>
    <message>
        <source>Niets gehoord. Probeer opnieuw.</source>
        <translation>Nothing heard. Try again.</translation>
    </message>
    <message>
        <source>Kan niet schrijven in de map %1.</source>
        <translation>Cannot write in the folder %1.</translation>
    </message>
    <message>
        <source>De schijf is vol: de opname is niet bewaard in de map %1.</source>
        <translation>The disk is full: the recording was not saved in the folder %1.</translation>
    </message>
    <message>
        <source>Kan de opname niet bewaren in de map %1.</source>
        <translation>Cannot save the recording in the folder %1.</translation>
    </message>
    <message>
        <source>Te luid opgenomen; iets verder van de microfoon.</source>
        <translation>Recorded too loud; move a little further from the microphone.</translation>
    </message>
    <message>
        <source>%1 is opgenomen.</source>
        <translation>%1 has been recorded.</translation>
    </message>
    <message>
        <source>eigen stem</source>
        <translation>own voice</translation>
    </message>
    <message>
        <source>ingebouwde stem</source>
        <translation>built-in voice</translation>
    </message>
    <message>
        <source>Geen microfoon gevonden.</source>
        <translation>No microphone found.</translation>
    </message>
    <message>
        <source>De microfoon is weggevallen. Probeer opnieuw.</source>
        <translation>The microphone dropped out. Try again.</translation>
    </message>
    <message>
        <source>Kan %1 niet wissen.</source>
        <translation>Cannot delete %1.</translation>
    </message>
    <message>
        <source>%1: weer de ingebouwde stem.</source>
        <translation>%1: the built-in voice again.</translation>
    </message>
    <message>
        <source>Tintavo: eigen stem</source>
        <translation>Tintavo: own voice</translation>
    </message>
    <message>
        <source>Spreek de namen zelf in: een kind leert het best van een stem die het kent. Druk op Opnemen, zeg de naam, en wacht even: de opname stopt vanzelf.</source>
        <translation>Record the names yourself: a child learns best from a voice it knows. Press Record, say the name and wait a moment: the recording stops by itself.</translation>
    </message>
    <message>
        <source>Afspelen</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Standaard</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Wist de eigen opname: dan klinkt weer de ingebouwde stem</source>
        <translation>Deletes your own recording: the built-in voice sounds again</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nee</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Opnemen</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>De eigen opname van %1 wissen? Dan klinkt weer de ingebouwde stem.</source>
        <translation>Delete your own recording of %1? The built-in voice will sound again.</translation>
    </message>
</context>
<context>
    <name>tintavo::TForm1</name>
    <message>
        <source>Gewone kleuren</source>
        <translation>Normal colours</translation>
    </message>
    <message>
        <source>Lichte kleuren</source>
        <translation>Light colours</translation>
    </message>
    <message>
        <source>Donkere kleuren</source>
        <translation>Dark colours</translation>
    </message>
    <message>
        <source>Leerproces 1 (Klik op een kleur en luister /lees hoe de kleur noemt)</source>
        <translation>Learning 1 (Click a colour and listen to or read its name)</translation>
    </message>
    <message>
        <source>Leerproces 2 (Luister/lees de kleurnaam en duid de genoemde kleur aan)</source>
        <translation>Learning 2 (Listen to or read the name of a colour and point to that colour)</translation>
    </message>
    <message>
        <source>Oefening 1 (Zelfde actie als leerproces 2, met dit verschil dat de kleuren willekeurig door elkaar staan)</source>
        <translation>Exercise 1 (The same as learning 2, except that the colours are shuffled at random)</translation>
    </message>
    <message>
        <source>Oefening 2 (Wijs de &apos;zelfde&apos; kleuren aan)</source>
        <translation>Exercise 2 (Point to the &apos;same&apos; colours)</translation>
    </message>
    <message>
        <source>Klik hier voor de volgende opdracht</source>
        <translation>Click here for the next question</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Opties kleuren</source>
        <translation>Colour options</translation>
    </message>
    <message>
        <source>Instellingen voor het aantal te gebruiken kleuren  tijdens het leerproces</source>
        <translation>Choose which colours are used while learning</translation>
    </message>
    <message>
        <source>Geen Geluid</source>
        <translation>No sound</translation>
    </message>
    <message>
        <source>Geluid aan</source>
        <translation>Sound on</translation>
    </message>
    <message>
        <source>Geluid</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Geluid uit</source>
        <translation>Sound off</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>Programma afsluiten</source>
        <translation>Close the program</translation>
    </message>
    <message>
        <source>Kindslot</source>
        <translation>Child lock</translation>
    </message>
    <message>
        <source>Knoppen voor volwassenen werken pas na 2 seconden vasthouden</source>
        <translation>Buttons for adults only work after being held for 2 seconds</translation>
    </message>
    <message>
        <source>Voortgang</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Wat kent het kind? Antwoorden, kinderen en instellingen</source>
        <translation>What does the child know? Answers, children and settings</translation>
    </message>
    <message>
        <source>Taal</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>De taal van alles wat een volwassene leest; de kleuren blijven Nederlands</source>
        <translation>The language of everything an adult reads; the colours stay Dutch</translation>
    </message>
    <message>
        <source>Vertaling tonen</source>
        <translation>Show translation</translation>
    </message>
    <message>
        <source>Onder de Nederlandse naam van een kleur die naam in uw taal</source>
        <translation>Below a colour&apos;s Dutch name, its name in your language</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Klik hier</source>
        <translation>Click here</translation>
    </message>
    <message>
        <source>Vul uw emailadres in. U krijgt een kopie in uw mailbox.</source>
        <translation>Enter your e-mail address. You will get a copy in your mailbox.</translation>
    </message>
    <message>
        <source>Verzenden</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>tintavo::Toepassing</name>
    <message>
        <source>Er is een onverwachte fout opgetreden.</source>
        <translation>An unexpected error has occurred.</translation>
    </message>
</context>
<context>
    <name>tintavo::Voortgangpaneel</name>
    <message>
        <source>%1: nog niet gevraagd.</source>
        <translation>%1: not asked yet.</translation>
    </message>
    <message>
        <source>kent de kleur</source>
        <translation>knows the colour</translation>
    </message>
    <message>
        <source>nog niet zeker</source>
        <translation>not sure yet</translation>
    </message>
    <message>
        <source>%1: %2. Laatste 7 dagen %3 van %4 goed, in totaal %5 van %6 goed.</source>
        <translation>%1: %2. Last 7 days %3 of %4 right, in all %5 of %6 right.</translation>
    </message>
    <message>
        <source>7 d: %1/%2</source>
        <translation>7 d: %1/%2</translation>
    </message>
    <message>
        <source>Een naam heeft ten hoogste %1 tekens; deze heeft er %2.</source>
        <translation>A name has at most %1 characters; this one has %2.</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Child:</translation>
    </message>
    <message>
        <source>Laat spelen</source>
        <translation>Let play</translation>
    </message>
    <message>
        <source>Verwijderen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Naam</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Nieuw kind</source>
        <translation>New child</translation>
    </message>
    <message>
        <source>Naam wijzigen</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Antwoorden bijhouden</source>
        <translation>Record answers</translation>
    </message>
    <message>
        <source>Moeilijke kleuren vaker</source>
        <translation>Hard colours more often</translation>
    </message>
    <message>
        <source>Bij Aanwijzen en Oefening 1 komen kleuren die het kind de laatste keren fout had vaker terug.</source>
        <translation>In Point and Exercise 1, colours the child got wrong lately come back more often.</translation>
    </message>
    <message>
        <source>De antwoorden worden gelezen.</source>
        <translation>Reading the answers.</translation>
    </message>
    <message>
        <source>Groen: kent de kleur (de laatste 3 vragen goed).   Oranje: nog niet zeker.   Grijs: nog niet gevraagd.</source>
        <translation>Green: knows the colour (last 3 questions right).   Orange: not sure yet.   Grey: not asked yet.</translation>
    </message>
    <message>
        <source>Exporteren</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Alle antwoorden van dit kind bewaren als CSV-bestand</source>
        <translation>Save all of this child&apos;s answers as a CSV file</translation>
    </message>
    <message>
        <source>Alles vergeten</source>
        <translation>Forget all</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nee</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Typ eerst een naam die nog niet gebruikt wordt.</source>
        <translation>First type a name that is not in use yet.</translation>
    </message>
    <message>
        <source>Typ eerst de nieuwe naam, een die nog niet gebruikt wordt.</source>
        <translation>First type the new name, one that is not in use yet.</translation>
    </message>
    <message>
        <source>%1 verwijderen, met alle antwoorden?</source>
        <translation>Remove %1, with all the answers?</translation>
    </message>
    <message>
        <source>Alle antwoorden van %1 vergeten?</source>
        <translation>Forget all of %1&apos;s answers?</translation>
    </message>
    <message>
        <source>Antwoorden exporteren</source>
        <translation>Export answers</translation>
    </message>
    <message>
        <source>CSV-bestand (*.csv)</source>
        <translation>CSV file (*.csv)</translation>
    </message>
    <message>
        <source>Wat kent %1?</source>
        <translation>What does %1 know?</translation>
    </message>
    <message>
        <source>Nu speelt: %1</source>
        <translation>Now playing: %1</translation>
    </message>
    <message>
        <source>Vaak verwisseld</source>
        <translation>Often mixed up</translation>
    </message>
    <message>
        <source>Nog niets verwisseld.</source>
        <translation>Nothing mixed up yet.</translation>
    </message>
    <message>
        <source>Gespeelde dagen</source>
        <translation>Days played</translation>
    </message>
    <message>
        <source>%1: %2 goed, %3 fout</source>
        <translation>%1: %2 right, %3 wrong</translation>
    </message>
    <message numerus="yes">
        <source>en nog %n dagen eerder</source>
        <translation>
            <numerusform>and %n earlier day</numerusform>
            <numerusform>and %n earlier days</numerusform>
        </translation>
    </message>
    <message>
        <source>Nog niet gespeeld.</source>
        <translation>Not played yet.</translation>
    </message>
    <message>
        <source>De antwoorden van %1 staan in &quot;%2&quot;.</source>
        <translation>%1&apos;s answers are in &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Het bestand &quot;%1&quot; kon niet worden geschreven.</source>
        <translation>The file &quot;%1&quot; could not be written.</translation>
    </message>
    <message>
        <source>Plaatje</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Groep inlezen</source>
        <translation>Import group</translation>
    </message>
    <message>
        <source>Namen van kinderen toevoegen uit een tekst- of CSV-bestand</source>
        <translation>Add children&apos;s names from a text or CSV file</translation>
    </message>
    <message>
        <source>Wat kent de groep?</source>
        <translation>What does the group know?</translation>
    </message>
    <message>
        <source>Toevoegen</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Lijst met namen (*.txt *.csv);;Alle bestanden (*)</source>
        <translation>List of names (*.txt *.csv);;All files (*)</translation>
    </message>
    <message>
        <source>Het bestand &quot;%1&quot; kon niet worden gelezen; er is niemand toegevoegd.</source>
        <translation>The file &quot;%1&quot; could not be read; no one was added.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is te groot voor een lijst met namen; er is niemand toegevoegd.</source>
        <translation>&quot;%1&quot; is too large for a list of names; no one was added.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is geen tekst in UTF-8; er is niemand toegevoegd.</source>
        <translation>&quot;%1&quot; is not UTF-8 text; no one was added.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; heeft meer dan 10.000 regels; er is niemand toegevoegd.</source>
        <translation>&quot;%1&quot; has more than 10,000 lines; no one was added.</translation>
    </message>
    <message>
        <source>Een groep heeft ten hoogste %1 kinderen. De lijst heeft %2 nieuwe namen en er kunnen er nog %3 bij; er is niemand toegevoegd.</source>
        <translation>A group has at most %1 children. The list has %2 new names and there is room for %3 more; no one was added.</translation>
    </message>
    <message numerus="yes">
        <source>Nieuw: %n</source>
        <translation>
            <numerusform>New: %n</numerusform>
            <numerusform>New: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Al in de groep, blijven zoals ze zijn: %n</source>
        <translation>
            <numerusform>Already in the group, left as they are: %n</numerusform>
            <numerusform>Already in the group, left as they are: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Niet gebruikt: %n</source>
        <translation>
            <numerusform>Not used: %n</numerusform>
            <numerusform>Not used: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Regel %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>geen naam</source>
        <translation>no name</translation>
    </message>
    <message>
        <source>Er staan geen nieuwe namen in &quot;%1&quot;.</source>
        <translation>There are no new names in &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Uit &quot;%1&quot; komen erbij:</source>
        <translation>From &quot;%1&quot; these are added:</translation>
    </message>
    <message>
        <source>Er is niemand toegevoegd.</source>
        <translation>No one was added.</translation>
    </message>
    <message numerus="yes">
        <source>%n kinderen toegevoegd.</source>
        <translation>
            <numerusform>%n child added.</numerusform>
            <numerusform>%n children added.</numerusform>
        </translation>
    </message>
    <message>
        <source>Een groep heeft ten hoogste %1 kinderen; verwijder er eerst een.</source>
        <translation>A group has at most %1 children; remove one first.</translation>
    </message>
    <message>
        <source>Gedeelde opslag</source>
        <translation>Shared record</translation>
    </message>
    <message>
        <source>De antwoorden van alle computers van een school samen bewaren</source>
        <translation>Keep the answers of all of a school&apos;s computers together</translation>
    </message>
    <message>
        <source>Met een gedeelde opslag bewaren alle computers van een school de antwoorden en de groep samen, in een PostgreSQL-database. Elke computer bewaart elk antwoord eerst zelf en stuurt het daarna door; zonder netwerk wachten de antwoorden hier.

Plak hieronder de regel die &quot;tintavo-klas opzetten&quot; gaf. Het wachtwoord staat niet in die regel: zet het op deze computer met &quot;tintavo-klas wachtwoord&quot;. Laat het veld leeg om de antwoorden alleen op deze computer te bewaren.</source>
        <translation>With a shared record, all the computers of a school keep the answers and the group together, in a PostgreSQL database. Each computer first saves every answer itself and then sends it on; without a network the answers wait here.

Paste below the line that &quot;tintavo-klas opzetten&quot; gave. The password is not in that line: put it on this computer with &quot;tintavo-klas wachtwoord&quot;. Leave the field empty to save the answers on this computer only.</translation>
    </message>
    <message>
        <source>Gedeelde opslag:</source>
        <translation>Shared record:</translation>
    </message>
    <message>
        <source>host=server dbname=tintavo user=tintavo_computer</source>
        <translation>host=server dbname=tintavo user=tintavo_computer</translation>
    </message>
    <message>
        <source>Bewaren</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Er is geen gedeelde opslag: de antwoorden worden alleen op deze computer bewaard.</source>
        <translation>There is no shared record: the answers are saved on this computer only.</translation>
    </message>
    <message>
        <source>De gedeelde opslag is bereikt: hier staan de antwoorden van alle computers.</source>
        <translation>The shared record has been reached: here are the answers of all the computers.</translation>
    </message>
    <message>
        <source>Tintavo maakt verbinding met de gedeelde opslag.</source>
        <translation>Tintavo is connecting to the shared record.</translation>
    </message>
</context>
</TS>
