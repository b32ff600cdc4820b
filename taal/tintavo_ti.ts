<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ti" sourcelanguage="nl">
<context>
    <name>Contact</name>
    <message>
        <source>Er is een verzendingsfout opgetreden (Niet online? Fout emailadres?)</source>
        <translation>ኣብ ምስዳድ ጌጋ ኣጋጢሙ (ምስ ኢንተርነት ኣይተራኸበን ድዩ? ኣድራሻ ኢመይል ጌጋ ድዩ?)</translation>
    </message>
    <message>
        <source>U heeft volgend bericht verzonden vanuit het programma &lt;Tintavo&gt; :</source>
        <translation>ካብቲ ፕሮግራም &lt;Tintavo&gt; እዚ ዝስዕብ መልእኽቲ ሰዲድኩም:</translation>
    </message>
    <message>
        <source>Vriendelijke groeten,</source>
        <translation>ምስ ሰናይ ሰላምታ፣</translation>
    </message>
    <message>
        <source>Automatisch antwoord</source>
        <translation>ኣውቶማቲክ መልሲ</translation>
    </message>
    <message>
        <source>Uw bericht is verzonden, maar de kopie naar %1 kon niet worden afgeleverd.</source>
        <translation>መልእኽትኹም ተሰዲዱ ኣሎ፣ ግን እቲ ቅዳሕ ናብ %1 ክበጽሕ ኣይከኣለን።</translation>
    </message>
    <message>
        <source>Uw Bericht</source>
        <translation>መልእኽትኹም</translation>
    </message>
    <message>
        <source>EMailAdres</source>
        <translation>ኣድራሻ ኢመይል</translation>
    </message>
</context>
<context>
    <name>Gedeeld</name>
    <message>
        <source>De regel voor de gedeelde opslag is niet te lezen: %1</source>
        <translation>እቲ መስመር ናይ ሓባራዊ መዝገብ ክንበብ ኣይከኣለን: %1</translation>
    </message>
    <message>
        <source>Een wachtwoord hoort niet in deze regel. Tintavo leest het uit ~/.pgpass; zet het daar met &quot;tintavo-klas wachtwoord&quot;.</source>
        <translation>መሕለፊ ቃል ኣብዚ መስመር ክኣቱ የብሉን። Tintavo ካብ ~/.pgpass የንብቦ፤ ብ «tintavo-klas wachtwoord» ኣብኡ ኣቐምጥዎ።</translation>
    </message>
    <message>
        <source>Er is geen wachtwoord voor de gedeelde opslag op %1 gevonden. Zet het in ~/.pgpass met &quot;tintavo-klas wachtwoord&quot;.</source>
        <translation>ንሓባራዊ መዝገብ ኣብ %1 ዝኸውን መሕለፊ ቃል ኣይተረኽበን። ብ «tintavo-klas wachtwoord» ኣብ ~/.pgpass ኣቐምጥዎ።</translation>
    </message>
    <message>
        <source>De server van de gedeelde opslag op %1 weigert het wachtwoord. Zet het juiste in ~/.pgpass met &quot;tintavo-klas wachtwoord&quot;.</source>
        <translation>ሰርቨር ናይ ሓባራዊ መዝገብ ኣብ %1 ነቲ መሕለፊ ቃል ይነጽጎ ኣሎ። ነቲ ቅኑዕ መሕለፊ ቃል ብ «tintavo-klas wachtwoord» ኣብ ~/.pgpass ኣቐምጥዎ።</translation>
    </message>
    <message>
        <source>De server &quot;%1&quot; van de gedeelde opslag is niet gevonden. Kijk de naam na in &quot;Gedeelde opslag&quot;.</source>
        <translation>ሰርቨር &quot;%1&quot; ናይ ሓባራዊ መዝገብ ኣይተረኽበን። ነቲ ሽም ኣብቲ «ሓባራዊ መዝገብ» ዝብል ቦታ ፈትሽዎ።</translation>
    </message>
    <message>
        <source>De server van de gedeelde opslag op %1 antwoordt niet.</source>
        <translation>ሰርቨር ናይ ሓባራዊ መዝገብ ኣብ %1 ኣይምልስን ኣሎ።</translation>
    </message>
    <message>
        <source>De server van de gedeelde opslag op %1 laat deze computer niet toe: %2</source>
        <translation>ሰርቨር ናይ ሓባራዊ መዝገብ ኣብ %1 ነዚ ኮምፒተር ኣየእትዎን: %2</translation>
    </message>
    <message>
        <source>De gedeelde opslag op %1 gaf een fout: %2</source>
        <translation>ሓባራዊ መዝገብ ኣብ %1 ጌጋ ሂቡ: %2</translation>
    </message>
    <message>
        <source>De database van de gedeelde opslag op %1 is nog niet opgezet: voer daar &quot;tintavo-klas opzetten&quot; uit.</source>
        <translation>ዳታቤዝ ናይ ሓባራዊ መዝገብ ኣብ %1 ገና ኣይተዳለወን: ኣብኡ «tintavo-klas opzetten» ኣኺዱ።</translation>
    </message>
    <message>
        <source>De gedeelde opslag op %1 heeft schemaversie %2; deze Tintavo kent versie %3. Er wordt niets naar geschreven: werk Tintavo of de gedeelde opslag bij.</source>
        <translation>ሓባራዊ መዝገብ ኣብ %1 ሕታም መዋቕር %2 ኣለዎ፤ እዚ Tintavo ግን ሕታም %3 ይፈልጥ። ኣብኡ ዋላ ሓንቲ ኣይጽሓፍን: Tintavo ወይ ሓባራዊ መዝገብ ኣሐድሱ።</translation>
    </message>
    <message>
        <source>De gedeelde opslag is sinds %1 niet bereikt. %2 Spelen gaat gewoon door: de antwoorden wachten op deze computer, en wat hier staat, komt alleen van deze computer.</source>
        <translation>ሓባራዊ መዝገብ ካብ %1 ጀሚሩ ኣይተበጽሐን። %2 ጸወታ ከም ልሙድ ይቕጽል: መልስታት ኣብዚ ኮምፒተር ይጽበዩ፣ ኣብዚ ዝርአ ድማ ካብዚ ኮምፒተር ጥራይ እዩ።</translation>
    </message>
    <message numerus="yes">
        <source>%n antwoorden wachten om naar de gedeelde opslag te gaan.</source>
        <translation>
            <numerusform>%n መልሲ ናብ ሓባራዊ መዝገብ ክኸይድ ይጽበ ኣሎ።</numerusform>
            <numerusform>%n መልስታት ናብ ሓባራዊ መዝገብ ክኸዱ ይጽበዩ ኣለዉ።</numerusform>
        </translation>
    </message>
    <message>
        <source>De verbinding met de gedeelde opslag op %1 is verbroken.</source>
        <translation>ርክብ ምስ ሓባራዊ መዝገብ ኣብ %1 ተቛሪጹ።</translation>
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

እዚ ፕሮግራም ንንኣሽቱ ቆልዑን ንተዛረብቲ ካልእ ቋንቋታትን ሕብሪታት ንኽፈልጡ ዝተዳለወ እዩ።

ኣብ መጀመርታ ድምጺ ወሊዑ እዩ፣ ስለዚ ኣስማት ሕብሪታትን ካልእ ድምጽታትን ይስምዑ። እዚ ዝርብሽ እንተኾይኑ (ከም ቦታ ልምምድ)፣ ኣብቲ ላዕሊ ዘሎ መስመር መጠወቒታት ብመጠወቒ ድምጺ ከተጥፍእዎ ትኽእሉ ኢኹም።

ኣብዚ ፕሮግራም ንነፍሲ ወከፍ ክፋል ዝገልጹ ገጻት ሓገዝ እውን ኣለዉ፤ ኣብቲ መስመር መጠወቒታት ብመጠወቒ ሓገዝ (እቲ ምልክት ሕቶ ዘለዎ) ክትከፍትዎም ትኽእሉ ኢኹም።

ብዛዕባ እዚ ፕሮግራም ርእይቶ ክትጽሕፉልና እንተደሊኹም፣ ኣብ ጸጋማይ ጫፍ መስመር መጠወቒታት ዘሎ መጠወቒ (ቆብዕ ዝገበረ ሰብኣይ) ጠውቑ።

ሕጉስ ግዜ ልምምድ ይኹንልኩም!</translation>
    </message>
    <message>
        <source>Ontwerper/programmeur : %1.</source>
        <translation>ዝነደፎን ዝሰርሖን: %1።</translation>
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
        <translation>ምምልካት

እዚ ሕብሪታት ጽቡቕ ከም እትፈልጡ ዝፍትን ቀዳማይ ፈተና እዩ።

ሕብሪታት፣ ከምቲ ኣብ «ምስማዕ»፣ ብሕብሮም ተሰሪዖም ኣለዉ:
- ቀዳማይ መስርዕ «ልሙዳት» ሕብሪታት ኣለዉዎ (ኣብ «ምርጫ ሕብሪታት» «ልሙዳት ሕብሪታት» እንተተመሪጹ)።
- ካልኣይ መስርዕ «ዕሙቓት» ሕብሪታት ኣለዉዎ (ኣብ «ምርጫ ሕብሪታት» «ዕሙቓት ሕብሪታት» እንተተመሪጹ)።
- ሳልሳይ መስርዕ «ፈኲሳት» ሕብሪታት ኣለዉዎ (ኣብ «ምርጫ ሕብሪታት» «ፈኲሳት ሕብሪታት» እንተተመሪጹ)።

ነቲ ምልክት ሕቶ ዘለዎ ዓቢ መጠወቒ ኣብ እትጥውቕሉ ግዜ፣ ኣየናይ ሕብሪ ከተመልክቱ ከም ዘለኩም ትሰምዑ ወይ ተንብቡ።

ፍሽኽ ዝበለ ወይ ዝሓዘነ ገጽ ምስ ዝሰማማዕ ድምጺ፣ መልሲ ቅኑዕ ድዩ ጌጋ ይሕብረኩም።</translation>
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
        <translation>ልምምድ 1

እዚ ልምምድ ብመሰረቱ ከምቲ ናይ «ምምልካት» እዩ።

ግን ሕብሪታት ከምቲ ኣብ «ምምልካት» ብሕብሮም ተሰሪዖም ኣይኮኑን፣ ብዘይ ስርዓት ተሓዋዊሶም እዮም። ኣብዚ ልምምድ «ኩሎም ሕብሪታት» ይሳተፉ!

ነቲ ምልክት ሕቶ ዘለዎ ዓቢ መጠወቒ ኣብ እትጥውቕሉ ግዜ፣ ኣየናይ ሕብሪ ከተመልክቱ ከም ዘለኩም ትሰምዑ ወይ ተንብቡ።

ፍሽኽ ዝበለ ወይ ዝሓዘነ ገጽ ምስ ዝሰማማዕ ድምጺ፣ መልሲ ቅኑዕ ድዩ ጌጋ ይሕብረኩም።</translation>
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
        <translation>ልምምድ 2

ኣብዚ ልምምድ፣ ዕላማኡ ኩሎም «ሓደ ዓይነት ሕብሪ ዘለዎም» ንኣሽቱ ስእልታት ምምልካት እዩ።

ሓደ ስእሊ ኣብ እተመልክቱሉ ግዜ፣ ፍሽኽ ዝበለ ወይ ዝሓዘነ ገጽ ትርእዩ፣ ዝሰማማዕ ድምጺ ድማ ትሰምዑ።

- ቅኑዕ እንተ ኣመልኪትኩም፣ ኣብቲ ስእሊ ንእሽቶ ኮኾብ ይቕልቀል።
- ጌጋ እንተ ኣመልኪትኩም፣ ኩሎም ብቕኑዕ ዝተመልከቱ ስእልታት ኮኾቦም የጥፍኡ።
- «ኩሎም» እቲ ቅኑዕ ሕብሪ ዘለዎም ስእልታት ምስ ተመልከቱ፣ ዝሰማማዕ ድምጺ ትሰምዑ፣ ሓድሽ ልምምድ ድማ ባዕሉ ይቐርብ።</translation>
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
        <translation>ምርጫ ሕብሪታት

ኣብዚ፣ ኣብ እዋን ትምህርቲ (መጠወቒታት «ምስማዕ»ን «ምምልካት»ን) ክትጥቀሙሎም እትደልዩ ሕብሪታት ትመርጹ።

ንጀመርቲ፣ «ፈኲሳት ሕብሪታት»ን «ዕሙቓት ሕብሪታት»ን ከተጥፍእዎም ንመክር። እዚ ፕሮግራም ኣብ መንጎ ልሙዳት፣ ዕሙቓትን ፈኲሳትን ሕብሪታት ፍልልይ ስለ ዝገብር፣ ምድንጋር ክፈጥር ይኽእል።

ኣብነት: «ሰማያዊ» (Blauw) «ዕሙቕ ሰማያዊ» (Donker blauw) ኣይኮነን፣ «ፈኲስ ሰማያዊ» (Licht blauw) እውን ኣይኮነን።
እቲ ፕሮግራም ሰማያዊ ከተመልክቱ እንተሓተተ እሞ ዕሙቕ ሰማያዊ (ብሓቂ ሰማያዊ እኳ እንተኾነ) እንተ ኣመልኪትኩም፣ ከም ጌጋ ይቑጸር። ዕሙቕ ሰማያዊ ከተመልክቱ ተሓቲትኩም «ሰማያዊ» እንተ ኣመልኪትኩም እውን ከምኡ እዩ።

መሸጎሪ ቆልዑ: ሽዑ መጠወቒታት ዓበይቲ ን2 ካልኢት ጸቒጥኩም ምስ ሓዝኩምዎም እሞ 1፣ 2፣ 3፣ 4 ምስ ጠወቕኩም ጥራይ እዮም ዝሰርሑ። ነቲ መሸጎሪ ንምልዓል፣ ካብ «መሸጎሪ ቆልዑ» ምልክት ኣልግሱ።</translation>
    </message>
</context>
<context>
    <name>Klas</name>
    <message>
        <source>Wachtwoord voor de computers: </source>
        <translation>መሕለፊ ቃል ናይ ኮምፒተራት: </translation>
    </message>
    <message>
        <source>Nog eens hetzelfde wachtwoord: </source>
        <translation>ደጊምኩም ተመሳሳሊ መሕለፊ ቃል: </translation>
    </message>
    <message>
        <source>De twee wachtwoorden zijn niet gelijk. Er is niets veranderd.</source>
        <translation>እቶም ክልተ መሕለፊ ቃላት ሓደ ኣይኮኑን። ዋላ ሓንቲ ኣይተቐየረን።</translation>
    </message>
    <message>
        <source>Een leeg wachtwoord kan niet. Er is niets veranderd.</source>
        <translation>መሕለፊ ቃል ባዶ ክኸውን ኣይክእልን። ዋላ ሓንቲ ኣይተቐየረን።</translation>
    </message>
    <message>
        <source>De database &quot;%1&quot; heeft al een schema tintavo, maar zonder leesbare schemaversie. Er is niets veranderd.</source>
        <translation>ዳታቤዝ &quot;%1&quot; ድሮ መዋቕር tintavo ኣለዎ፣ ግን ሕታም መዋቕሩ ክንበብ ኣይክእልን። ዋላ ሓንቲ ኣይተቐየረን።</translation>
    </message>
    <message>
        <source>De database &quot;%1&quot; heeft schemaversie %2; dit tintavo-klas kent versie %3. Er is niets veranderd: werk eerst tintavo-klas of de database bij.</source>
        <translation>ዳታቤዝ &quot;%1&quot; ሕታም መዋቕር %2 ኣለዎ፤ እዚ tintavo-klas ግን ሕታም %3 ይፈልጥ። ዋላ ሓንቲ ኣይተቐየረን: ቅድም tintavo-klas ወይ ዳታቤዝ ኣሐድሱ።</translation>
    </message>
    <message>
        <source>%1 is mislukt: %2</source>
        <translation>%1 ኣይሰለጠን: %2</translation>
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
        <translation>ኣጠቓቕማ:
  tintavo-klas opzetten [--database ስም] [--server ስም] [--poort N]
      ነቲ ሓባራዊ መዝገብ ኣብቲ PostgreSQL ዘለዎ ኮምፒተር የዳሉ፣ ከም ልዑል ተጠቃሚ ናይ
      PostgreSQL (sudo -u postgres tintavo-klas opzetten)። ነቲ ናይ ኮምፒተራት መሕለፊ ቃል
      ይሓትት፣ ነቲ ኣብ «ሓባራዊ መዝገብ» ዝኣቱ መስመር ድማ የርኢ።
  tintavo-klas wachtwoord &quot;መስመር&quot;
      ኣብ ሓደ ኮምፒተር ነቲ መሕለፊ ቃል ናይ ሓባራዊ መዝገብ ኣብ ~/.pgpass የቐምጥ።
  tintavo-klas controleren &quot;መስመር&quot;
      እዚ ኮምፒተር ከም Tintavo ነቲ ሓባራዊ መዝገብ ክጥቀመሉ ይኽእል እንተኾይኑ ይፍትሽ።
  tintavo-klas --help
      ነዚ መግለጺ የርኢ።</translation>
    </message>
    <message>
        <source>Geen verbinding met PostgreSQL op %1. Voer dit uit op de computer met PostgreSQL, als superuser: sudo -u postgres tintavo-klas opzetten</source>
        <translation>ምስ PostgreSQL ኣብ %1 ርክብ የለን። ነዚ ኣብቲ PostgreSQL ዘለዎ ኮምፒተር፣ ከም ልዑል ተጠቃሚ ኣኺድዎ: sudo -u postgres tintavo-klas opzetten</translation>
    </message>
    <message>
        <source>Dit vraagt een superuser van PostgreSQL: sudo -u postgres tintavo-klas opzetten</source>
        <translation>እዚ ልዑል ተጠቃሚ ናይ PostgreSQL የድልዮ: sudo -u postgres tintavo-klas opzetten</translation>
    </message>
    <message>
        <source>De rol %1 maken</source>
        <translation>ተራ %1 ምፍጣር</translation>
    </message>
    <message>
        <source>Het wachtwoord kon niet versleuteld worden: %1</source>
        <translation>እቲ መሕለፊ ቃል ክምስጠር ኣይከኣለን: %1</translation>
    </message>
    <message>
        <source>Het wachtwoord van %1 zetten</source>
        <translation>መሕለፊ ቃል ናይ %1 ምቕማጥ</translation>
    </message>
    <message>
        <source>De database %1 maken</source>
        <translation>ዳታቤዝ %1 ምፍጣር</translation>
    </message>
    <message>
        <source>De rechten op de database %1 zetten</source>
        <translation>መሰላት ኣብ ዳታቤዝ %1 ምቕማጥ</translation>
    </message>
    <message>
        <source>Het schema public afschermen</source>
        <translation>መዋቕር public ምዕጻው</translation>
    </message>
    <message>
        <source>De tabellen maken</source>
        <translation>ሰደቓታት ምፍጣር</translation>
    </message>
    <message>
        <source>De rechten van de computers zetten</source>
        <translation>መሰላት ኮምፒተራት ምቕማጥ</translation>
    </message>
    <message>
        <source>De gedeelde opslag is opgezet in de database &quot;%1&quot; (schemaversie %2).</source>
        <translation>ሓባራዊ መዝገብ ኣብ ዳታቤዝ &quot;%1&quot; ተዳልዩ (ሕታም መዋቕር %2)።</translation>
    </message>
    <message>
        <source>De database &quot;%1&quot; had de gedeelde opslag al (schemaversie %2): die blijft zoals hij is; het wachtwoord van de computers is opnieuw gezet.</source>
        <translation>ዳታቤዝ &quot;%1&quot; ድሮ ሓባራዊ መዝገብ ነይርዎ (ሕታም መዋቕር %2): ከም ዘለዎ ይተርፍ፤ መሕለፊ ቃል ኮምፒተራት ከም ብሓድሽ ተቐሚጡ።</translation>
    </message>
    <message>
        <source>Plak deze regel op elke computer in het veld &quot;Gedeelde opslag&quot;:</source>
        <translation>ነዚ መስመር ኣብ ነፍሲ ወከፍ ኮምፒተር ኣብቲ «ሓባራዊ መዝገብ» ዝብል ቦታ ለጥፍዎ:</translation>
    </message>
    <message>
        <source>Het wachtwoord staat niet in die regel. Zet het op elke computer, als de gebruiker die Tintavo speelt, met:</source>
        <translation>እቲ መሕለፊ ቃል ኣብቲ መስመር የለን። ኣብ ነፍሲ ወከፍ ኮምፒተር፣ ከም እቲ Tintavo ዝጻወት ተጠቃሚ፣ በዚ ኣቐምጥዎ:</translation>
    </message>
    <message>
        <source>of zet de regel met het wachtwoord als dienst in pg_service.conf en plak dan &quot;service=NAAM&quot;.</source>
        <translation>ወይ ነቲ መሕለፊ ቃል ዘለዎ መስመር ከም ኣገልግሎት ኣብ pg_service.conf ኣቐምጥዎ፣ ድሕሪኡ «service=ስም» ለጥፉ።</translation>
    </message>
    <message>
        <source>Kijk het daarna na met: tintavo-klas controleren &quot;%1&quot;</source>
        <translation>ድሕሪኡ በዚ ፈትሽዎ: tintavo-klas controleren &quot;%1&quot;</translation>
    </message>
    <message>
        <source>PostgreSQL moet op het netwerk van de school luisteren: zet listen_addresses in postgresql.conf, en laat de computers toe in pg_hba.conf, bijvoorbeeld met</source>
        <translation>PostgreSQL ኣብ መርበብ ቤት ትምህርቲ ክሰምዕ ኣለዎ: listen_addresses ኣብ postgresql.conf ኣቐምጡ፣ ነቶም ኮምፒተራት ድማ ኣብ pg_hba.conf ፍቐዱሎም፣ ንኣብነት ብ</translation>
    </message>
    <message>
        <source>Met sslmode=require in de regel verbindt een computer alleen over TLS.</source>
        <translation>ምስ sslmode=require ኣብቲ መስመር ኮምፒተር ብ TLS ጥራይ ይራኸብ።</translation>
    </message>
    <message>
        <source>Deze regel noemt een dienst uit pg_service.conf: zet het wachtwoord daar bij die dienst (password=...), of gebruik een regel met host=, port=, dbname= en user=.</source>
        <translation>እዚ መስመር ኣገልግሎት ካብ pg_service.conf ይጠቅስ: ነቲ መሕለፊ ቃል ኣብኡ ኣብታ ኣገልግሎት ኣቐምጥዎ (password=...)፣ ወይ host=፣ port=፣ dbname=ን user=ን ዘለዎ መስመር ተጠቐሙ።</translation>
    </message>
    <message>
        <source>Er is geen thuismap om ~/.pgpass in te zetten; zet PGPASSFILE.</source>
        <translation>~/.pgpass ዝቕመጠሉ ናይ ገዛ ማህደር የለን፤ PGPASSFILE ኣቐምጡ።</translation>
    </message>
    <message>
        <source>%1 kon niet geschreven worden: %2</source>
        <translation>%1 ክጽሓፍ ኣይከኣለን: %2</translation>
    </message>
    <message>
        <source>Het wachtwoord voor %1 op %2:%3 (database %4) staat in %5.</source>
        <translation>መሕለፊ ቃል ናይ %1 ኣብ %2:%3 (ዳታቤዝ %4) ኣብ %5 ኣሎ።</translation>
    </message>
    <message>
        <source>Verbinding met %1: in orde.</source>
        <translation>ርክብ ምስ %1: ደሓን እዩ።</translation>
    </message>
    <message>
        <source>Schema: niet in orde. %1</source>
        <translation>መዋቕር: ደሓን ኣይኮነን። %1</translation>
    </message>
    <message>
        <source>Verbinding: niet in orde. %1</source>
        <translation>ርክብ: ደሓን ኣይኮነን። %1</translation>
    </message>
    <message>
        <source>Verbinding met %1: in orde, over TLS.</source>
        <translation>ርክብ ምስ %1: ደሓን እዩ፣ ብ TLS።</translation>
    </message>
    <message>
        <source>Verbinding met %1: in orde, zonder TLS (sslmode=require in de regel eist TLS).</source>
        <translation>ርክብ ምስ %1: ደሓን እዩ፣ ብዘይ TLS (sslmode=require ኣብቲ መስመር TLS ይሓትት)።</translation>
    </message>
    <message>
        <source>Schemaversie %1: in orde.</source>
        <translation>ሕታም መዋቕር %1: ደሓን እዩ።</translation>
    </message>
    <message>
        <source>%1: in orde.</source>
        <translation>%1: ደሓን እዩ።</translation>
    </message>
    <message>
        <source>%1: niet in orde.</source>
        <translation>%1: ደሓን ኣይኮነን።</translation>
    </message>
    <message>
        <source>%1: niet in orde. %2</source>
        <translation>%1: ደሓን ኣይኮነን። %2</translation>
    </message>
    <message>
        <source>Een kind en een antwoord toevoegen, lezen en verwijderen (teruggedraaid)</source>
        <translation>ቆልዓን መልስን ምውሳኽ፣ ምንባብን ምድምሳስን (ተመሊሱ)</translation>
    </message>
    <message>
        <source>Geen eigenaar van het schema of de tabellen</source>
        <translation>ዋና መዋቕር ወይ ሰደቓታት ኣይኮነን</translation>
    </message>
    <message>
        <source>Geen superuser</source>
        <translation>ልዑል ተጠቃሚ ኣይኮነን</translation>
    </message>
    <message>
        <source>Kan niets nieuws maken in het schema tintavo</source>
        <translation>ኣብ መዋቕር tintavo ሓድሽ ነገር ክፈጥር ኣይክእልን</translation>
    </message>
    <message>
        <source>Deze computer kan de gedeelde opslag gebruiken.</source>
        <translation>እዚ ኮምፒተር ነቲ ሓባራዊ መዝገብ ክጥቀመሉ ይኽእል።</translation>
    </message>
    <message>
        <source>Niet alles is in orde: kijk na wat hierboven niet in orde is.</source>
        <translation>ኩሉ ደሓን ኣይኮነን: ኣብ ላዕሊ ደሓን ዘይኮነ ፈትሽዎ።</translation>
    </message>
    <message>
        <source>&quot;%1&quot; vraagt één regel voor de gedeelde opslag, tussen aanhalingstekens.</source>
        <translation>«%1» ሓደ መስመር ናይ ሓባራዊ መዝገብ ኣብ ውሽጢ ትምህርተ ጥቕሲ ይሓትት።</translation>
    </message>
    <message>
        <source>Onbekende opdracht: %1</source>
        <translation>ዘይፍለጥ ትእዛዝ: %1</translation>
    </message>
    <message>
        <source>%1 vraagt een waarde.</source>
        <translation>%1 ዋጋ ይሓትት።</translation>
    </message>
    <message>
        <source>--poort vraagt een getal van 1 tot 65535.</source>
        <translation>--poort ካብ 1 ክሳዕ 65535 ዘሎ ቁጽሪ ይሓትት።</translation>
    </message>
    <message>
        <source>Onbekende of lege optie: %1</source>
        <translation>ዘይፍለጥ ወይ ባዶ ምርጫ: %1</translation>
    </message>
</context>
<context>
    <name>Kleur</name>
    <message>
        <source>Wit</source>
        <translation>ጻዕዳ</translation>
    </message>
    <message>
        <source>Zwart</source>
        <translation>ጸሊም</translation>
    </message>
    <message>
        <source>Donker grijs</source>
        <translation>ዕሙቕ ሓሙኽሽቲ</translation>
    </message>
    <message>
        <source>Grijs</source>
        <translation>ሓሙኽሽቲ</translation>
    </message>
    <message>
        <source>Licht grijs</source>
        <translation>ፈኲስ ሓሙኽሽቲ</translation>
    </message>
    <message>
        <source>Donker rood</source>
        <translation>ዕሙቕ ቀይሕ</translation>
    </message>
    <message>
        <source>Rood</source>
        <translation>ቀይሕ</translation>
    </message>
    <message>
        <source>Licht rood</source>
        <translation>ፈኲስ ቀይሕ</translation>
    </message>
    <message>
        <source>Donker groen</source>
        <translation>ዕሙቕ ቀጠልያ</translation>
    </message>
    <message>
        <source>Groen</source>
        <translation>ቀጠልያ</translation>
    </message>
    <message>
        <source>Licht groen</source>
        <translation>ፈኲስ ቀጠልያ</translation>
    </message>
    <message>
        <source>Donker blauw</source>
        <translation>ዕሙቕ ሰማያዊ</translation>
    </message>
    <message>
        <source>Blauw</source>
        <translation>ሰማያዊ</translation>
    </message>
    <message>
        <source>Licht blauw</source>
        <translation>ፈኲስ ሰማያዊ</translation>
    </message>
    <message>
        <source>Donker geel</source>
        <translation>ዕሙቕ ብጫ</translation>
    </message>
    <message>
        <source>Geel</source>
        <translation>ብጫ</translation>
    </message>
    <message>
        <source>Licht geel</source>
        <translation>ፈኲስ ብጫ</translation>
    </message>
    <message>
        <source>Donker bruin</source>
        <translation>ዕሙቕ ቡናዊ</translation>
    </message>
    <message>
        <source>Bruin</source>
        <translation>ቡናዊ</translation>
    </message>
    <message>
        <source>Licht bruin</source>
        <translation>ፈኲስ ቡናዊ</translation>
    </message>
    <message>
        <source>Donker paars</source>
        <translation>ዕሙቕ ሊላ</translation>
    </message>
    <message>
        <source>Paars</source>
        <translation>ሊላ</translation>
    </message>
    <message>
        <source>Licht paars</source>
        <translation>ፈኲስ ሊላ</translation>
    </message>
    <message>
        <source>Donker oranje</source>
        <translation>ዕሙቕ ኣራንሺ</translation>
    </message>
    <message>
        <source>Oranje</source>
        <translation>ኣራንሺ</translation>
    </message>
    <message>
        <source>Licht oranje</source>
        <translation>ፈኲስ ኣራንሺ</translation>
    </message>
</context>
<context>
    <name>Modus</name>
    <message>
        <source>Luisteren</source>
        <translation>ምስማዕ</translation>
    </message>
    <message>
        <source>Aanwijzen</source>
        <translation>ምምልካት</translation>
    </message>
    <message>
        <source>Oefening 1</source>
        <translation>ልምምድ 1</translation>
    </message>
    <message>
        <source>Oefening 2</source>
        <translation>ልምምድ 2</translation>
    </message>
</context>
<context>
    <name>Opslag</name>
    <message>
        <source>Een ander programma houdt het bestand met de antwoorden bezet; de antwoorden wachten tot het vrij is.</source>
        <translation>ካልእ ፕሮግራም ነቲ ፋይል መልስታት ሒዝዎ ኣሎ፤ መልስታት ክሳዕ ዝፍታሕ ይጽበዩ።</translation>
    </message>
    <message>
        <source>De antwoorden kunnen nu niet bewaard worden, want de schijf is vol. Ze wachten tot er weer ruimte is; spelen gaat gewoon door.</source>
        <translation>ዲስክ ስለ ዝመልአ መልስታት ሕጂ ክዕቀቡ ኣይክእሉን። ክሳዕ ቦታ ዝህሉ ይጽበዩ፤ ጸወታ ከም ልሙድ ይቕጽል።</translation>
    </message>
    <message>
        <source>De antwoorden kunnen nu niet in het bestand geschreven worden; Tintavo probeert het steeds opnieuw.</source>
        <translation>መልስታት ሕጂ ኣብቲ ፋይል ክጽሓፉ ኣይክእሉን፤ Tintavo ደጋጊሙ ይፍትን።</translation>
    </message>
    <message>
        <source>Het bestand met de antwoorden komt van een nieuwere Tintavo. Het is apart gezet als &quot;%1&quot;; de antwoorden worden vanaf nu in een nieuw bestand bewaard.</source>
        <translation>እቲ ፋይል መልስታት ካብ ሓድሽ ስሪት Tintavo እዩ። ከም &quot;%1&quot; ተፈልዩ ተቐሚጡ ኣሎ፤ ካብ ሕጂ መልስታት ኣብ ሓድሽ ፋይል ይዕቀቡ።</translation>
    </message>
    <message>
        <source>Het bestand met de antwoorden was beschadigd. Het is apart gezet als &quot;%1&quot;; de antwoorden worden vanaf nu in een nieuw bestand bewaard.</source>
        <translation>እቲ ፋይል መልስታት ተበላሽዩ ነይሩ። ከም &quot;%1&quot; ተፈልዩ ተቐሚጡ ኣሎ፤ ካብ ሕጂ መልስታት ኣብ ሓድሽ ፋይል ይዕቀቡ።</translation>
    </message>
    <message>
        <source>De antwoorden worden niet bewaard: Tintavo kan niet schrijven in de map &quot;%1&quot;. Spelen gaat gewoon door.</source>
        <translation>መልስታት ኣይክዕቀቡን እዮም: Tintavo ኣብ ማህደር &quot;%1&quot; ክጽሕፍ ኣይክእልን። ጸወታ ከም ልሙድ ይቕጽል።</translation>
    </message>
    <message numerus="yes">
        <source>%n antwoorden wachten nog om bewaard te worden.</source>
        <translation>
            <numerusform>%n መልሲ ገና ክዕቀብ ይጽበ ኣሎ።</numerusform>
            <numerusform>%n መልስታት ገና ክዕቀቡ ይጽበዩ ኣለዉ።</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Er konden niet meer antwoorden wachten: %n antwoorden zijn niet bewaard.</source>
        <translation>
            <numerusform>ተወሳኺ መልስታት ክጽበዩ ኣይከኣሉን: %n መልሲ ኣይተዓቀበን።</numerusform>
            <numerusform>ተወሳኺ መልስታት ክጽበዩ ኣይከኣሉን: %n መልስታት ኣይተዓቀቡን።</numerusform>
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
        <translation>ኣብ ሓደ ሕብሪ ጠውቑ እሞ ስምዑ።</translation>
    </message>
    <message>
        <source>Wijs de juiste kleur aan.</source>
        <translation>ነቲ ቅኑዕ ሕብሪ ኣመልክቱ።</translation>
    </message>
    <message>
        <source>Wijs de &apos;zelfde&apos; kleuren aan.</source>
        <translation>«ሓደ ዓይነት» ሕብሪታት ኣመልክቱ።</translation>
    </message>
</context>
<context>
    <name>Voortgang</name>
    <message>
        <source>%1 gekozen voor %2: %3x</source>
        <translation>%1 ኣብ ክንዲ %2 ተመሪጹ: %3 ግዜ</translation>
    </message>
</context>
<context>
    <name>kleuren</name>
    <message>
        <source>Tintavo kon niet gestart worden.

Er is gezocht naar het programma &quot;tintavo&quot; in deze mappen:
</source>
        <translation>Tintavo ክጅምር ኣይከኣለን።

እቲ ፕሮግራም &quot;tintavo&quot; ኣብዞም ማህደራት ተደልዩ:
</translation>
    </message>
    <message>
        <source>

Installeer Tintavo opnieuw, of zet de map met &quot;tintavo&quot; in het zoekpad (PATH).</source>
        <translation>

Tintavo ደጊምኩም ተኸሉ፣ ወይ ነቲ &quot;tintavo&quot; ዘለዎ ማህደር ኣብ መንገዲ ምድላይ (PATH) ወስኹ።</translation>
    </message>
</context>
<context>
    <name>setup</name>
    <message>
        <source>Tintavo nu starten?</source>
        <translation>Tintavo ሕጂ ይጀምር ዶ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>እወ</translation>
    </message>
    <message>
        <source>Neen</source>
        <translation>ኣይፋል</translation>
    </message>
    <message>
        <source>De file %1 is niet gevonden</source>
        <translation>ፋይል %1 ኣይተረኽበን</translation>
    </message>
    <message>
        <source>Tintavo kon niet op het bureaublad gezet worden.</source>
        <translation>Tintavo ኣብ ዴስክቶፕ ክቕመጥ ኣይከኣለን።</translation>
    </message>
</context>
<context>
    <name>tintavo::Groepspaneel</name>
    <message>
        <source>%1 kent %2.</source>
        <translation>%1 ንሕብሪ %2 ይፈልጦ።</translation>
    </message>
    <message>
        <source>%1 kent %2 nog niet zeker.</source>
        <translation>%1 ንሕብሪ %2 ገና ርግጸኛ ኣይኮነን።</translation>
    </message>
    <message>
        <source>%1 is %2 nog niet gevraagd.</source>
        <translation>%1 ብዛዕባ %2 ገና ኣይተሓተተን።</translation>
    </message>
    <message>
        <source>Wat kent de groep?</source>
        <translation>እታ ጉጅለ እንታይ ትፈልጥ?</translation>
    </message>
    <message>
        <source>Terug</source>
        <translation>ተመለስ</translation>
    </message>
    <message>
        <source>Terug naar het overzicht van één kind</source>
        <translation>ናብ ትሕዝቶ ሓደ ቆልዓ ተመለስ</translation>
    </message>
    <message>
        <source>Op naam</source>
        <translation>ብሽም</translation>
    </message>
    <message>
        <source>Op aantal bekend</source>
        <translation>ብዝፈልጦ ሕብሪታት</translation>
    </message>
    <message>
        <source>Exporteren</source>
        <translation>ኣውጽኡ</translation>
    </message>
    <message>
        <source>De tabel van de groep bewaren als CSV-bestand</source>
        <translation>ሰንጠረዥ ናይታ ጉጅለ ከም ፋይል CSV ዓቅቡ</translation>
    </message>
    <message>
        <source>De antwoorden worden gelezen.</source>
        <translation>መልስታት ይንበቡ ኣለዉ።</translation>
    </message>
    <message>
        <source>✓ groen: kent de kleur (de laatste 3 vragen goed).   ? oranje: nog niet zeker.   – grijs: nog niet gevraagd.   Klik op een rij voor het overzicht van dat kind.</source>
        <translation>✓ ቀጠልያ: ነቲ ሕብሪ ይፈልጦ (ናይ መወዳእታ 3 ሕቶታት ቅኑዕ)።   ? ኣራንሺ: ገና ርግጸኛ ኣይኮነን።   – ሓሙኽሽቲ: ገና ኣይተሓተተን።   ንትሕዝቶ እቲ ቆልዓ ኣብ መስመር ጠውቑ።</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>ቆልዓ</translation>
    </message>
    <message>
        <source>7 dagen</source>
        <translation>7 መዓልቲ</translation>
    </message>
    <message>
        <source>Antwoorden in de laatste 7 dagen</source>
        <translation>መልስታት ኣብ ዝሓለፉ 7 መዓልታት</translation>
    </message>
    <message>
        <source>Bekend</source>
        <translation>ዝፍለጥ</translation>
    </message>
    <message>
        <source>Aantal kleuren dat het kind kent</source>
        <translation>ቁጽሪ እቲ ቆልዓ ዝፈልጦ ሕብሪታት</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n antwoorden in de laatste 7 dagen.</source>
        <translation>
            <numerusform>%1: ኣብ ዝሓለፉ 7 መዓልታት %n መልሲ።</numerusform>
            <numerusform>%1: ኣብ ዝሓለፉ 7 መዓልታት %n መልስታት።</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 kent %n kleuren.</source>
        <translation>
            <numerusform>%1 %n ሕብሪ ይፈልጥ።</numerusform>
            <numerusform>%1 %n ሕብሪታት ይፈልጥ።</numerusform>
        </translation>
    </message>
    <message>
        <source>De groep exporteren</source>
        <translation>ጉጅለ ምውጻእ</translation>
    </message>
    <message>
        <source>CSV-bestand (*.csv)</source>
        <translation>ፋይል CSV (*.csv)</translation>
    </message>
    <message>
        <source>De tabel van de groep staat in &quot;%1&quot;.</source>
        <translation>ሰንጠረዥ ናይታ ጉጅለ ኣብ &quot;%1&quot; ኣሎ።</translation>
    </message>
    <message>
        <source>Het bestand &quot;%1&quot; kon niet worden geschreven.</source>
        <translation>ፋይል &quot;%1&quot; ክጽሓፍ ኣይከኣለን።</translation>
    </message>
</context>
<context>
    <name>tintavo::Kindkeuze</name>
    <message>
        <source>Wie speelt er?</source>
        <translation>መን እዩ ዝጻወት?</translation>
    </message>
</context>
<context>
    <name>tintavo::Kindslot</name>
    <message>
        <source>Volwassene: houd STOP 2 seconden vast, tik dan 1, 2, 3, 4</source>
        <translation>ንዓበይቲ: «ደው በሉ» ን2 ካልኢት ጸቒጥኩም ሓዙ፣ ድሕሪኡ 1፣ 2፣ 3፣ 4 ጠውቑ</translation>
    </message>
</context>
<context>
    <name>tintavo::StemVenster</name>
    <message>
        <source>Niets gehoord. Probeer opnieuw.</source>
        <translation>ዋላ ሓንቲ ኣይተሰምዐን። ደጊምኩም ፈትኑ።</translation>
    </message>
    <message>
        <source>Kan niet schrijven in de map %1.</source>
        <translation>ኣብ ማህደር %1 ክጽሓፍ ኣይከኣልን።</translation>
    </message>
    <message>
        <source>De schijf is vol: de opname is niet bewaard in de map %1.</source>
        <translation>ዲስክ መሊኡ ኣሎ: እቲ ቀረጻ ኣብ ማህደር %1 ኣይተዓቀበን።</translation>
    </message>
    <message>
        <source>Kan de opname niet bewaren in de map %1.</source>
        <translation>እቲ ቀረጻ ኣብ ማህደር %1 ክዕቀብ ኣይከኣለን።</translation>
    </message>
    <message>
        <source>Te luid opgenomen; iets verder van de microfoon.</source>
        <translation>ድምጺ ኣዝዩ ዓብዩ ተቐሪጹ፤ ካብ ማይክሮፎን ቁሩብ ርሓቑ።</translation>
    </message>
    <message>
        <source>%1 is opgenomen.</source>
        <translation>«%1» ተቐሪጹ።</translation>
    </message>
    <message>
        <source>eigen stem</source>
        <translation>ናትኩም ድምጺ</translation>
    </message>
    <message>
        <source>ingebouwde stem</source>
        <translation>ናይ ፕሮግራም ድምጺ</translation>
    </message>
    <message>
        <source>Geen microfoon gevonden.</source>
        <translation>ማይክሮፎን ኣይተረኽበን።</translation>
    </message>
    <message>
        <source>De microfoon is weggevallen. Probeer opnieuw.</source>
        <translation>ማይክሮፎን ተቛሪጹ። ደጊምኩም ፈትኑ።</translation>
    </message>
    <message>
        <source>Kan %1 niet wissen.</source>
        <translation>%1 ክድምሰስ ኣይከኣለን።</translation>
    </message>
    <message>
        <source>%1: weer de ingebouwde stem.</source>
        <translation>«%1»: ደጊሙ ናይ ፕሮግራም ድምጺ።</translation>
    </message>
    <message>
        <source>Tintavo: eigen stem</source>
        <translation>Tintavo: ናትኩም ድምጺ</translation>
    </message>
    <message>
        <source>Spreek de namen zelf in: een kind leert het best van een stem die het kent. Druk op Opnemen, zeg de naam, en wacht even: de opname stopt vanzelf.</source>
        <translation>ነቶም ኣስማት ባዕልኹም ቅረጽዎም: ቆልዓ ካብ ዝፈልጦ ድምጺ ዝበለጸ ይመሃር። «ቅረጹ» ጠውቑ፣ ነቲ ሽም በሉ፣ ቁሩብ ድማ ተጸበዩ: እቲ ቀረጻ ባዕሉ ደው ይብል።</translation>
    </message>
    <message>
        <source>Afspelen</source>
        <translation>ስምዑ</translation>
    </message>
    <message>
        <source>Standaard</source>
        <translation>ንቡር</translation>
    </message>
    <message>
        <source>Wist de eigen opname: dan klinkt weer de ingebouwde stem</source>
        <translation>ናትኩም ቀረጻ ይድምስስ: ደጊሙ ናይ ፕሮግራም ድምጺ ይስማዕ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ሕራይ</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>እወ</translation>
    </message>
    <message>
        <source>Nee</source>
        <translation>ኣይፋል</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>ደው በሉ</translation>
    </message>
    <message>
        <source>Opnemen</source>
        <translation>ቅረጹ</translation>
    </message>
    <message>
        <source>De eigen opname van %1 wissen? Dan klinkt weer de ingebouwde stem.</source>
        <translation>ናትኩም ቀረጻ ናይ «%1» ይደምሰስ ድዩ? ደጊሙ ናይ ፕሮግራም ድምጺ ክስማዕ እዩ።</translation>
    </message>
</context>
<context>
    <name>tintavo::TForm1</name>
    <message>
        <source>Gewone kleuren</source>
        <translation>ልሙዳት ሕብሪታት</translation>
    </message>
    <message>
        <source>Lichte kleuren</source>
        <translation>ፈኲሳት ሕብሪታት</translation>
    </message>
    <message>
        <source>Donkere kleuren</source>
        <translation>ዕሙቓት ሕብሪታት</translation>
    </message>
    <message>
        <source>Leerproces 1 (Klik op een kleur en luister /lees hoe de kleur noemt)</source>
        <translation>ትምህርቲ 1 (ኣብ ሓደ ሕብሪ ጠውቑ፣ ሽሙ ስምዑ ወይ ኣንብቡ)</translation>
    </message>
    <message>
        <source>Leerproces 2 (Luister/lees de kleurnaam en duid de genoemde kleur aan)</source>
        <translation>ትምህርቲ 2 (ሽም ሕብሪ ስምዑ ወይ ኣንብቡ፣ ነቲ ዝተጠቕሰ ሕብሪ ድማ ኣመልክቱ)</translation>
    </message>
    <message>
        <source>Oefening 1 (Zelfde actie als leerproces 2, met dit verschil dat de kleuren willekeurig door elkaar staan)</source>
        <translation>ልምምድ 1 (ከም ትምህርቲ 2፣ ግን ሕብሪታት ብዘይ ስርዓት ተሓዋዊሶም ኣለዉ)</translation>
    </message>
    <message>
        <source>Oefening 2 (Wijs de &apos;zelfde&apos; kleuren aan)</source>
        <translation>ልምምድ 2 («ሓደ ዓይነት» ሕብሪታት ኣመልክቱ)</translation>
    </message>
    <message>
        <source>Klik hier voor de volgende opdracht</source>
        <translation>ንዝቕጽል ዕማም ኣብዚ ጠውቑ</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>ተራኸቡና</translation>
    </message>
    <message>
        <source>Opties kleuren</source>
        <translation>ምርጫ ሕብሪታት</translation>
    </message>
    <message>
        <source>Instellingen voor het aantal te gebruiken kleuren  tijdens het leerproces</source>
        <translation>ኣብ እዋን ትምህርቲ ዝጥቀሙሎም ሕብሪታት ምምራጽ</translation>
    </message>
    <message>
        <source>Geen Geluid</source>
        <translation>ድምጺ ኣጥፍኡ</translation>
    </message>
    <message>
        <source>Geluid aan</source>
        <translation>ድምጺ ወሊዑ ኣሎ</translation>
    </message>
    <message>
        <source>Geluid</source>
        <translation>ድምጺ ወልዑ</translation>
    </message>
    <message>
        <source>Geluid uit</source>
        <translation>ድምጺ ጠፊኡ ኣሎ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ሓገዝ</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>ደው በሉ</translation>
    </message>
    <message>
        <source>Programma afsluiten</source>
        <translation>ነቲ ፕሮግራም ዕጸዉ</translation>
    </message>
    <message>
        <source>Kindslot</source>
        <translation>መሸጎሪ ቆልዑ</translation>
    </message>
    <message>
        <source>Knoppen voor volwassenen werken pas na 2 seconden vasthouden</source>
        <translation>መጠወቒታት ዓበይቲ ን2 ካልኢት ምስ ተጸቕጡ ጥራይ እዮም ዝሰርሑ</translation>
    </message>
    <message>
        <source>Voortgang</source>
        <translation>ምዕባለ</translation>
    </message>
    <message>
        <source>Wat kent het kind? Antwoorden, kinderen en instellingen</source>
        <translation>እቲ ቆልዓ እንታይ ይፈልጥ? መልስታት፣ ቆልዑን ቅጥዕታትን</translation>
    </message>
    <message>
        <source>Taal</source>
        <translation>ቋንቋ</translation>
    </message>
    <message>
        <source>De taal van alles wat een volwassene leest; de kleuren blijven Nederlands</source>
        <translation>ቋንቋ ናይ ኩሉ ዓበይቲ ዘንብብዎ ጽሑፍ፤ ሕብሪታት ብሆላንድኛ ይጸንሑ</translation>
    </message>
    <message>
        <source>Vertaling tonen</source>
        <translation>ትርጉም ምርኣይ</translation>
    </message>
    <message>
        <source>Onder de Nederlandse naam van een kleur die naam in uw taal</source>
        <translation>ኣብ ትሕቲ ሆላንድኛ ሽም ሕብሪ፣ እቲ ሽም ብቋንቋኹም</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ሕራይ</translation>
    </message>
    <message>
        <source>Klik hier</source>
        <translation>ኣብዚ ጠውቑ</translation>
    </message>
    <message>
        <source>Vul uw emailadres in. U krijgt een kopie in uw mailbox.</source>
        <translation>ኣድራሻ ኢመይልኩም ኣእትዉ። ቅዳሕ ናብ ኢመይልኩም ክመጸኩም እዩ።</translation>
    </message>
    <message>
        <source>Verzenden</source>
        <translation>ስደዱ</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>ሰርዙ</translation>
    </message>
</context>
<context>
    <name>tintavo::Toepassing</name>
    <message>
        <source>Er is een onverwachte fout opgetreden.</source>
        <translation>ዘይተጸበናዮ ጌጋ ኣጋጢሙ።</translation>
    </message>
</context>
<context>
    <name>tintavo::Voortgangpaneel</name>
    <message>
        <source>%1: nog niet gevraagd.</source>
        <translation>%1: ገና ኣይተሓተተን።</translation>
    </message>
    <message>
        <source>kent de kleur</source>
        <translation>ነቲ ሕብሪ ይፈልጦ</translation>
    </message>
    <message>
        <source>nog niet zeker</source>
        <translation>ገና ርግጸኛ ኣይኮነን</translation>
    </message>
    <message>
        <source>%1: %2. Laatste 7 dagen %3 van %4 goed, in totaal %5 van %6 goed.</source>
        <translation>%1: %2። ኣብ ዝሓለፉ 7 መዓልታት ካብ %4 %3 ቅኑዕ፣ ብድምር ካብ %6 %5 ቅኑዕ።</translation>
    </message>
    <message>
        <source>7 d: %1/%2</source>
        <translation>ሰሙን: %1/%2</translation>
    </message>
    <message>
        <source>Een naam heeft ten hoogste %1 tekens; deze heeft er %2.</source>
        <translation>ሽም ብዝበዝሐ %1 ፊደላት ክህልዎ ይኽእል፤ እዚ %2 ኣለዎ።</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>ዕጸዉ</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>ቆልዓ:</translation>
    </message>
    <message>
        <source>Laat spelen</source>
        <translation>ጸወታ ጀምሩ</translation>
    </message>
    <message>
        <source>Verwijderen</source>
        <translation>ደምስሱ</translation>
    </message>
    <message>
        <source>Naam</source>
        <translation>ሽም</translation>
    </message>
    <message>
        <source>Nieuw kind</source>
        <translation>ሓድሽ ቆልዓ</translation>
    </message>
    <message>
        <source>Naam wijzigen</source>
        <translation>ሽም ቀይሩ</translation>
    </message>
    <message>
        <source>Antwoorden bijhouden</source>
        <translation>መልስታት መዝግቡ</translation>
    </message>
    <message>
        <source>Moeilijke kleuren vaker</source>
        <translation>ከበድቲ ሕብሪታት ብዝያዳ</translation>
    </message>
    <message>
        <source>Bij Aanwijzen en Oefening 1 komen kleuren die het kind de laatste keren fout had vaker terug.</source>
        <translation>ኣብ «ምምልካት»ን «ልምምድ 1»ን፣ እቲ ቆልዓ ኣብ ዝሓለፉ ግዜያት ዝተጋገዮም ሕብሪታት ብዝያዳ ይምለሱ።</translation>
    </message>
    <message>
        <source>De antwoorden worden gelezen.</source>
        <translation>መልስታት ይንበቡ ኣለዉ።</translation>
    </message>
    <message>
        <source>Groen: kent de kleur (de laatste 3 vragen goed).   Oranje: nog niet zeker.   Grijs: nog niet gevraagd.</source>
        <translation>ቀጠልያ: ነቲ ሕብሪ ይፈልጦ (ናይ መወዳእታ 3 ሕቶታት ቅኑዕ)።   ኣራንሺ: ገና ርግጸኛ ኣይኮነን።   ሓሙኽሽቲ: ገና ኣይተሓተተን።</translation>
    </message>
    <message>
        <source>Exporteren</source>
        <translation>ኣውጽኡ</translation>
    </message>
    <message>
        <source>Alle antwoorden van dit kind bewaren als CSV-bestand</source>
        <translation>ኩሉ መልስታት ናይዚ ቆልዓ ከም ፋይል CSV ዓቅቡ</translation>
    </message>
    <message>
        <source>Alles vergeten</source>
        <translation>ኩሉ ደምስሱ</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>እወ</translation>
    </message>
    <message>
        <source>Nee</source>
        <translation>ኣይፋል</translation>
    </message>
    <message>
        <source>Typ eerst een naam die nog niet gebruikt wordt.</source>
        <translation>ቅድም ገና ዘይተጠቕመሉ ሽም ጽሓፉ።</translation>
    </message>
    <message>
        <source>Typ eerst de nieuwe naam, een die nog niet gebruikt wordt.</source>
        <translation>ቅድም ነቲ ሓድሽ ሽም ጽሓፉ፣ ገና ዘይተጠቕመሉ ሽም።</translation>
    </message>
    <message>
        <source>%1 verwijderen, met alle antwoorden?</source>
        <translation>%1 ምስ ኩሉ መልስታቱ ይደምሰስ ድዩ?</translation>
    </message>
    <message>
        <source>Alle antwoorden van %1 vergeten?</source>
        <translation>ኩሉ መልስታት %1 ይደምሰስ ድዩ?</translation>
    </message>
    <message>
        <source>Antwoorden exporteren</source>
        <translation>መልስታት ምውጻእ</translation>
    </message>
    <message>
        <source>CSV-bestand (*.csv)</source>
        <translation>ፋይል CSV (*.csv)</translation>
    </message>
    <message>
        <source>Wat kent %1?</source>
        <translation>%1 እንታይ ይፈልጥ?</translation>
    </message>
    <message>
        <source>Nu speelt: %1</source>
        <translation>ሕጂ ዝጻወት: %1</translation>
    </message>
    <message>
        <source>Vaak verwisseld</source>
        <translation>ብዙሕ ግዜ ዝተሓዋወሱ ሕብሪታት</translation>
    </message>
    <message>
        <source>Nog niets verwisseld.</source>
        <translation>ገና ዝተሓዋወሰ ሕብሪ የለን።</translation>
    </message>
    <message>
        <source>Gespeelde dagen</source>
        <translation>መዓልታት ጸወታ</translation>
    </message>
    <message>
        <source>%1: %2 goed, %3 fout</source>
        <translation>%1: %2 ቅኑዕ፣ %3 ጌጋ</translation>
    </message>
    <message numerus="yes">
        <source>en nog %n dagen eerder</source>
        <translation>
            <numerusform>ከምኡ&apos;ውን ቅድሚኡ %n መዓልቲ</numerusform>
            <numerusform>ከምኡ&apos;ውን ቅድሚኡ %n መዓልታት</numerusform>
        </translation>
    </message>
    <message>
        <source>Nog niet gespeeld.</source>
        <translation>ገና ኣይተጻወተን።</translation>
    </message>
    <message>
        <source>De antwoorden van %1 staan in &quot;%2&quot;.</source>
        <translation>መልስታት %1 ኣብ &quot;%2&quot; ኣለዉ።</translation>
    </message>
    <message>
        <source>Het bestand &quot;%1&quot; kon niet worden geschreven.</source>
        <translation>ፋይል &quot;%1&quot; ክጽሓፍ ኣይከኣለን።</translation>
    </message>
    <message>
        <source>Plaatje</source>
        <translation>ስእሊ</translation>
    </message>
    <message>
        <source>Groep inlezen</source>
        <translation>ጉጅለ ኣእቱ</translation>
    </message>
    <message>
        <source>Namen van kinderen toevoegen uit een tekst- of CSV-bestand</source>
        <translation>ኣስማት ቆልዑ ካብ ፋይል ጽሑፍ ወይ CSV ወስኹ</translation>
    </message>
    <message>
        <source>Wat kent de groep?</source>
        <translation>እታ ጉጅለ እንታይ ትፈልጥ?</translation>
    </message>
    <message>
        <source>Toevoegen</source>
        <translation>ወስኹ</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>ሰርዙ</translation>
    </message>
    <message>
        <source>Lijst met namen (*.txt *.csv);;Alle bestanden (*)</source>
        <translation>ዝርዝር ኣስማት (*.txt *.csv);;ኩሎም ፋይላት (*)</translation>
    </message>
    <message>
        <source>Het bestand &quot;%1&quot; kon niet worden gelezen; er is niemand toegevoegd.</source>
        <translation>ፋይል &quot;%1&quot; ክንበብ ኣይከኣለን፤ ዝተወሰኸ የለን።</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is te groot voor een lijst met namen; er is niemand toegevoegd.</source>
        <translation>&quot;%1&quot; ንዝርዝር ኣስማት ኣዝዩ ዓቢ እዩ፤ ዝተወሰኸ የለን።</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is geen tekst in UTF-8; er is niemand toegevoegd.</source>
        <translation>&quot;%1&quot; ጽሑፍ ብUTF-8 ኣይኮነን፤ ዝተወሰኸ የለን።</translation>
    </message>
    <message>
        <source>&quot;%1&quot; heeft meer dan 10.000 regels; er is niemand toegevoegd.</source>
        <translation>&quot;%1&quot; ካብ 10,000 ንላዕሊ መስመራት ኣለዎ፤ ዝተወሰኸ የለን።</translation>
    </message>
    <message>
        <source>Een groep heeft ten hoogste %1 kinderen. De lijst heeft %2 nieuwe namen en er kunnen er nog %3 bij; er is niemand toegevoegd.</source>
        <translation>ሓንቲ ጉጅለ ብዝበዝሐ %1 ቆልዑ ይህልዋ። እቲ ዝርዝር %2 ሓደስቲ ኣስማት ኣለዎ፣ ክውሰኹ ዝኽእሉ ግን %3 ጥራይ እዮም፤ ዝተወሰኸ የለን።</translation>
    </message>
    <message numerus="yes">
        <source>Nieuw: %n</source>
        <translation>
            <numerusform>ሓደስቲ: %n</numerusform>
            <numerusform>ሓደስቲ: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Al in de groep, blijven zoals ze zijn: %n</source>
        <translation>
            <numerusform>ድሮ ኣብ ጉጅለ ዘለዉ፣ ከም ዘለዉ ይጸንሑ: %n</numerusform>
            <numerusform>ድሮ ኣብ ጉጅለ ዘለዉ፣ ከም ዘለዉ ይጸንሑ: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Niet gebruikt: %n</source>
        <translation>
            <numerusform>ዘይተጠቕመሉ: %n</numerusform>
            <numerusform>ዘይተጠቕመሉ: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Regel %1: %2</source>
        <translation>መስመር %1: %2</translation>
    </message>
    <message>
        <source>geen naam</source>
        <translation>ሽም ኣይኮነን</translation>
    </message>
    <message>
        <source>Er staan geen nieuwe namen in &quot;%1&quot;.</source>
        <translation>ኣብ &quot;%1&quot; ሓደስቲ ኣስማት የለዉን።</translation>
    </message>
    <message>
        <source>Uit &quot;%1&quot; komen erbij:</source>
        <translation>ካብ &quot;%1&quot; ዝውሰኹ:</translation>
    </message>
    <message>
        <source>Er is niemand toegevoegd.</source>
        <translation>ዝተወሰኸ የለን።</translation>
    </message>
    <message numerus="yes">
        <source>%n kinderen toegevoegd.</source>
        <translation>
            <numerusform>%n ቆልዓ ተወሲኹ።</numerusform>
            <numerusform>%n ቆልዑ ተወሲኾም።</numerusform>
        </translation>
    </message>
    <message>
        <source>Een groep heeft ten hoogste %1 kinderen; verwijder er eerst een.</source>
        <translation>ሓደ ጉጅለ ብዝበዝሐ %1 ቆልዑ ይሕዝ፤ ፈለማ ሓደ ኣልግሱ።</translation>
    </message>
    <message>
        <source>Gedeelde opslag</source>
        <translation>ሓባራዊ መዝገብ</translation>
    </message>
    <message>
        <source>De antwoorden van alle computers van een school samen bewaren</source>
        <translation>መልስታት ናይ ኩሎም ኮምፒተራት ቤት ትምህርቲ ብሓባር ዓቅቡ</translation>
    </message>
    <message>
        <source>Met een gedeelde opslag bewaren alle computers van een school de antwoorden en de groep samen, in een PostgreSQL-database. Elke computer bewaart elk antwoord eerst zelf en stuurt het daarna door; zonder netwerk wachten de antwoorden hier.

Plak hieronder de regel die &quot;tintavo-klas opzetten&quot; gaf. Het wachtwoord staat niet in die regel: zet het op deze computer met &quot;tintavo-klas wachtwoord&quot;. Laat het veld leeg om de antwoorden alleen op deze computer te bewaren.</source>
        <translation>ብሓባራዊ መዝገብ ኩሎም ኮምፒተራት ቤት ትምህርቲ ነቶም መልስታትን ነታ ጉጅለን ብሓባር፣ ኣብ ዳታቤዝ PostgreSQL ይዕቅቡ። ነፍሲ ወከፍ ኮምፒተር ንነፍሲ ወከፍ መልሲ ቅድም ባዕሉ ይዕቅቦ፣ ድሕሪኡ ይሰዶ፤ ብዘይ መርበብ መልስታት ኣብዚ ይጽበዩ።

ነቲ «tintavo-klas opzetten» ዝሃቦ መስመር ኣብ ታሕቲ ለጥፉ። እቲ መሕለፊ ቃል ኣብቲ መስመር የለን: ኣብዚ ኮምፒተር ብ «tintavo-klas wachtwoord» ኣቐምጥዎ። መልስታት ኣብዚ ኮምፒተር ጥራይ ንምዕቃብ ነቲ ቦታ ባዶ ግደፍዎ።</translation>
    </message>
    <message>
        <source>Gedeelde opslag:</source>
        <translation>ሓባራዊ መዝገብ:</translation>
    </message>
    <message>
        <source>host=server dbname=tintavo user=tintavo_computer</source>
        <translation>host=server dbname=tintavo user=tintavo_computer</translation>
    </message>
    <message>
        <source>Bewaren</source>
        <translation>ዓቅቡ</translation>
    </message>
    <message>
        <source>Er is geen gedeelde opslag: de antwoorden worden alleen op deze computer bewaard.</source>
        <translation>ሓባራዊ መዝገብ የለን: መልስታት ኣብዚ ኮምፒተር ጥራይ ይዕቀቡ።</translation>
    </message>
    <message>
        <source>De gedeelde opslag is bereikt: hier staan de antwoorden van alle computers.</source>
        <translation>ሓባራዊ መዝገብ ተበጺሑ: ኣብዚ መልስታት ናይ ኩሎም ኮምፒተራት ኣለዉ።</translation>
    </message>
    <message>
        <source>Tintavo maakt verbinding met de gedeelde opslag.</source>
        <translation>Tintavo ምስ ሓባራዊ መዝገብ ይራኸብ ኣሎ።</translation>
    </message>
</context>
</TS>
