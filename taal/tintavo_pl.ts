<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="nl">
<context>
    <name>Contact</name>
    <message>
        <source>Er is een verzendingsfout opgetreden (Niet online? Fout emailadres?)</source>
        <translation>Podczas wysyłania wystąpił błąd (brak internetu? błędny adres e-mail?)</translation>
    </message>
    <message>
        <source>U heeft volgend bericht verzonden vanuit het programma &lt;Tintavo&gt; :</source>
        <translation>Z programu &lt;Tintavo&gt; wysłano następującą wiadomość:</translation>
    </message>
    <message>
        <source>Vriendelijke groeten,</source>
        <translation>Z pozdrowieniami</translation>
    </message>
    <message>
        <source>Automatisch antwoord</source>
        <translation>Odpowiedź automatyczna</translation>
    </message>
    <message>
        <source>Uw bericht is verzonden, maar de kopie naar %1 kon niet worden afgeleverd.</source>
        <translation>Wiadomość została wysłana, ale nie udało się dostarczyć kopii na adres %1.</translation>
    </message>
    <message>
        <source>Uw Bericht</source>
        <translation>Treść wiadomości</translation>
    </message>
    <message>
        <source>EMailAdres</source>
        <translation>Adres e-mail</translation>
    </message>
</context>
<context>
    <name>Gedeeld</name>
    <message>
        <source>De regel voor de gedeelde opslag is niet te lezen: %1</source>
        <translation>Nie można odczytać wiersza wspólnego magazynu: %1</translation>
    </message>
    <message>
        <source>Een wachtwoord hoort niet in deze regel. Tintavo leest het uit ~/.pgpass; zet het daar met &quot;tintavo-klas wachtwoord&quot;.</source>
        <translation>Hasło nie powinno być w tym wierszu. Tintavo czyta je z ~/.pgpass; proszę je tam zapisać poleceniem „tintavo-klas wachtwoord”.</translation>
    </message>
    <message>
        <source>Er is geen wachtwoord voor de gedeelde opslag op %1 gevonden. Zet het in ~/.pgpass met &quot;tintavo-klas wachtwoord&quot;.</source>
        <translation>Nie znaleziono hasła do wspólnego magazynu na %1. Proszę je zapisać w ~/.pgpass poleceniem „tintavo-klas wachtwoord”.</translation>
    </message>
    <message>
        <source>De server van de gedeelde opslag op %1 weigert het wachtwoord. Zet het juiste in ~/.pgpass met &quot;tintavo-klas wachtwoord&quot;.</source>
        <translation>Serwer wspólnego magazynu na %1 odrzuca hasło. Proszę zapisać właściwe hasło w ~/.pgpass poleceniem „tintavo-klas wachtwoord”.</translation>
    </message>
    <message>
        <source>De server &quot;%1&quot; van de gedeelde opslag is niet gevonden. Kijk de naam na in &quot;Gedeelde opslag&quot;.</source>
        <translation>Nie znaleziono serwera „%1” wspólnego magazynu. Proszę sprawdzić nazwę w polu „Wspólny magazyn”.</translation>
    </message>
    <message>
        <source>De server van de gedeelde opslag op %1 antwoordt niet.</source>
        <translation>Serwer wspólnego magazynu na %1 nie odpowiada.</translation>
    </message>
    <message>
        <source>De server van de gedeelde opslag op %1 laat deze computer niet toe: %2</source>
        <translation>Serwer wspólnego magazynu na %1 nie wpuszcza tego komputera: %2</translation>
    </message>
    <message>
        <source>De gedeelde opslag op %1 gaf een fout: %2</source>
        <translation>Wspólny magazyn na %1 zgłosił błąd: %2</translation>
    </message>
    <message>
        <source>De database van de gedeelde opslag op %1 is nog niet opgezet: voer daar &quot;tintavo-klas opzetten&quot; uit.</source>
        <translation>Baza danych wspólnego magazynu na %1 nie jest jeszcze skonfigurowana: proszę tam uruchomić „tintavo-klas opzetten”.</translation>
    </message>
    <message>
        <source>De gedeelde opslag op %1 heeft schemaversie %2; deze Tintavo kent versie %3. Er wordt niets naar geschreven: werk Tintavo of de gedeelde opslag bij.</source>
        <translation>Wspólny magazyn na %1 ma wersję schematu %2, a Tintavo na tym komputerze zna wersję %3. Nic nie jest w nim zapisywane: proszę zaktualizować Tintavo lub wspólny magazyn.</translation>
    </message>
    <message>
        <source>De gedeelde opslag is sinds %1 niet bereikt. %2 Spelen gaat gewoon door: de antwoorden wachten op deze computer, en wat hier staat, komt alleen van deze computer.</source>
        <translation>Brak połączenia ze wspólnym magazynem od %1. %2 Zabawa trwa dalej: odpowiedzi czekają na tym komputerze, a to, co tu widać, pochodzi tylko z tego komputera.</translation>
    </message>
    <message numerus="yes">
        <source>%n antwoorden wachten om naar de gedeelde opslag te gaan.</source>
        <translation>
            <numerusform>%n odpowiedź czeka na wysłanie do wspólnego magazynu.</numerusform>
            <numerusform>%n odpowiedzi czekają na wysłanie do wspólnego magazynu.</numerusform>
            <numerusform>%n odpowiedzi czeka na wysłanie do wspólnego magazynu.</numerusform>
        </translation>
    </message>
    <message>
        <source>De verbinding met de gedeelde opslag op %1 is verbroken.</source>
        <translation>Połączenie ze wspólnym magazynem na %1 zostało przerwane.</translation>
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

Ten program pomaga małym dzieciom, a także osobom uczącym się niderlandzkiego, poznać nazwy kolorów.

Na początku dźwięk jest włączony: słychać zarówno nazwy kolorów, jak i inne dźwięki. Jeśli to przeszkadza (na przykład w grupie lub na zajęciach), dźwięk można wyłączyć odpowiednim przyciskiem na pasku menu u góry.

Program ma też strony pomocy, które objaśniają to, co jest właśnie na ekranie. Otwiera je przycisk ze znakiem zapytania na pasku menu.

Uwagi o programie można do nas wysłać, klikając przycisk z ludzikiem w kapeluszu, na samym lewym końcu paska menu.

Życzymy przyjemnej nauki!
</translation>
    </message>
    <message>
        <source>Ontwerper/programmeur : %1.</source>
        <translation>Projekt i programowanie: %1.</translation>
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
        <translation>Wskazywanie

To pierwszy sprawdzian, czy kolory są już dobrze znane.

Tak jak w trybie „Słuchanie”, kolory są ładnie uporządkowane.
- W pierwszym rzędzie są kolory „zwykłe” (jeśli w panelu „Opcje kolorów” zaznaczono „Zwykłe kolory”).
- W drugim rzędzie są kolory „ciemne” (jeśli w panelu „Opcje kolorów” zaznaczono „Ciemne kolory”).
- W trzecim rzędzie są kolory „jasne” (jeśli w panelu „Opcje kolorów” zaznaczono „Jasne kolory”).

Po każdym kliknięciu dużego przycisku ze znakiem zapytania słychać lub widać, który kolor należy wskazać.

Buźka i dźwięk mówią, czy odpowiedź jest dobra, czy zła.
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
        <translation>Ćwiczenie 1

To ćwiczenie jest właściwie takie samo jak tryb „Wskazywanie”.

Kolory nie są tu jednak uporządkowane jak w trybie „Wskazywanie”, tylko losowo wymieszane. W tym ćwiczeniu biorą udział także „wszystkie kolory”!

Po każdym kliknięciu dużego przycisku ze znakiem zapytania słychać lub widać, który kolor należy wskazać.

Buźka i dźwięk mówią, czy odpowiedź jest dobra, czy zła.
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
        <translation>Ćwiczenie 2

W tym ćwiczeniu należy wskazać wszystkie figurki „w tym samym kolorze”.

Po wskazaniu figurki pojawia się odpowiednia buźka i słychać dźwięk.

- Gdy figurka jest wskazana dobrze, pojawia się na niej gwiazdka.
- Gdy figurka jest wskazana źle, wszystkie dobrze wskazane wcześniej figurki tracą swoje gwiazdki.
- Gdy „wszystkie” figurki we właściwym kolorze są wskazane, słychać odpowiedni dźwięk i samo pojawia się nowe ćwiczenie.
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
        <translation>Opcje kolorów

Tutaj można ustawić, których kolorów używać podczas nauki (tryby „Słuchanie” i „Wskazywanie”).

Na początek warto wyłączyć „Jasne kolory” i „Ciemne kolory”: program odróżnia kolory zwykłe, ciemne i jasne, co może być mylące.

Przykład: „niebieski” to nie „ciemnoniebieski” ani „jasnoniebieski”. Jeśli program prosi o wskazanie niebieskiego, a wskazany zostanie ciemnoniebieski (który w gruncie rzeczy też jest niebieski), liczy się to jako błąd. Tak samo jest, gdy program prosi o ciemnoniebieski, a wskazany zostanie niebieski.

Blokada: przyciski dla dorosłych działają dopiero po przytrzymaniu przez 2 sekundy i dotknięciu 1, 2, 3 i 4. Aby zdjąć blokadę, wystarczy odznaczyć „Blokada”.
</translation>
    </message>
</context>
<context>
    <name>Klas</name>
    <message>
        <source>Wachtwoord voor de computers: </source>
        <translation>Hasło dla komputerów: </translation>
    </message>
    <message>
        <source>Nog eens hetzelfde wachtwoord: </source>
        <translation>To samo hasło jeszcze raz: </translation>
    </message>
    <message>
        <source>De twee wachtwoorden zijn niet gelijk. Er is niets veranderd.</source>
        <translation>Te dwa hasła się różnią. Nic nie zostało zmienione.</translation>
    </message>
    <message>
        <source>Een leeg wachtwoord kan niet. Er is niets veranderd.</source>
        <translation>Hasło nie może być puste. Nic nie zostało zmienione.</translation>
    </message>
    <message>
        <source>De database &quot;%1&quot; heeft al een schema tintavo, maar zonder leesbare schemaversie. Er is niets veranderd.</source>
        <translation>Baza danych „%1” ma już schemat tintavo, ale nie da się odczytać wersji schematu. Nic nie zostało zmienione.</translation>
    </message>
    <message>
        <source>De database &quot;%1&quot; heeft schemaversie %2; dit tintavo-klas kent versie %3. Er is niets veranderd: werk eerst tintavo-klas of de database bij.</source>
        <translation>Baza danych „%1” ma wersję schematu %2, a ten program tintavo-klas zna wersję %3. Nic nie zostało zmienione: proszę najpierw zaktualizować tintavo-klas lub bazę danych.</translation>
    </message>
    <message>
        <source>%1 is mislukt: %2</source>
        <translation>%1 nie powiodło się: %2</translation>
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
        <translation>Użycie:
  tintavo-klas opzetten [--database NAZWA] [--server NAZWA] [--poort N]
      Konfiguruje wspólny magazyn na komputerze z PostgreSQL, jako superużytkownik
      PostgreSQL (sudo -u postgres tintavo-klas opzetten). Pyta o hasło dla
      komputerów i pokazuje wiersz do pola „Wspólny magazyn”.
  tintavo-klas wachtwoord &quot;WIERSZ&quot;
      Zapisuje na komputerze hasło do wspólnego magazynu w ~/.pgpass.
  tintavo-klas controleren &quot;WIERSZ&quot;
      Sprawdza, czy ten komputer może korzystać ze wspólnego magazynu tak jak Tintavo.
  tintavo-klas --help
      Pokazuje ten opis.</translation>
    </message>
    <message>
        <source>Geen verbinding met PostgreSQL op %1. Voer dit uit op de computer met PostgreSQL, als superuser: sudo -u postgres tintavo-klas opzetten</source>
        <translation>Brak połączenia z PostgreSQL na %1. Proszę uruchomić to na komputerze z PostgreSQL, jako superużytkownik: sudo -u postgres tintavo-klas opzetten</translation>
    </message>
    <message>
        <source>Dit vraagt een superuser van PostgreSQL: sudo -u postgres tintavo-klas opzetten</source>
        <translation>To wymaga superużytkownika PostgreSQL: sudo -u postgres tintavo-klas opzetten</translation>
    </message>
    <message>
        <source>De rol %1 maken</source>
        <translation>Tworzenie roli %1</translation>
    </message>
    <message>
        <source>Het wachtwoord kon niet versleuteld worden: %1</source>
        <translation>Nie udało się zaszyfrować hasła: %1</translation>
    </message>
    <message>
        <source>Het wachtwoord van %1 zetten</source>
        <translation>Ustawianie hasła roli %1</translation>
    </message>
    <message>
        <source>De database %1 maken</source>
        <translation>Tworzenie bazy danych %1</translation>
    </message>
    <message>
        <source>De rechten op de database %1 zetten</source>
        <translation>Ustawianie uprawnień do bazy danych %1</translation>
    </message>
    <message>
        <source>Het schema public afschermen</source>
        <translation>Zamykanie schematu public</translation>
    </message>
    <message>
        <source>De tabellen maken</source>
        <translation>Tworzenie tabel</translation>
    </message>
    <message>
        <source>De rechten van de computers zetten</source>
        <translation>Ustawianie uprawnień komputerów</translation>
    </message>
    <message>
        <source>De gedeelde opslag is opgezet in de database &quot;%1&quot; (schemaversie %2).</source>
        <translation>Wspólny magazyn został skonfigurowany w bazie danych „%1” (wersja schematu %2).</translation>
    </message>
    <message>
        <source>De database &quot;%1&quot; had de gedeelde opslag al (schemaversie %2): die blijft zoals hij is; het wachtwoord van de computers is opnieuw gezet.</source>
        <translation>Baza danych „%1” miała już wspólny magazyn (wersja schematu %2): zostaje bez zmian; hasło komputerów zostało ustawione na nowo.</translation>
    </message>
    <message>
        <source>Plak deze regel op elke computer in het veld &quot;Gedeelde opslag&quot;:</source>
        <translation>Proszę wkleić ten wiersz na każdym komputerze w pole „Wspólny magazyn”:</translation>
    </message>
    <message>
        <source>Het wachtwoord staat niet in die regel. Zet het op elke computer, als de gebruiker die Tintavo speelt, met:</source>
        <translation>Hasła nie ma w tym wierszu. Proszę je zapisać na każdym komputerze, jako użytkownik, który gra w Tintavo, poleceniem:</translation>
    </message>
    <message>
        <source>of zet de regel met het wachtwoord als dienst in pg_service.conf en plak dan &quot;service=NAAM&quot;.</source>
        <translation>albo zapisać wiersz z hasłem jako usługę w pg_service.conf i wtedy wkleić „service=NAZWA”.</translation>
    </message>
    <message>
        <source>Kijk het daarna na met: tintavo-klas controleren &quot;%1&quot;</source>
        <translation>Potem proszę to sprawdzić poleceniem: tintavo-klas controleren &quot;%1&quot;</translation>
    </message>
    <message>
        <source>PostgreSQL moet op het netwerk van de school luisteren: zet listen_addresses in postgresql.conf, en laat de computers toe in pg_hba.conf, bijvoorbeeld met</source>
        <translation>PostgreSQL musi nasłuchiwać w sieci szkoły: proszę ustawić listen_addresses w postgresql.conf i wpuścić komputery w pg_hba.conf, na przykład wierszem</translation>
    </message>
    <message>
        <source>Met sslmode=require in de regel verbindt een computer alleen over TLS.</source>
        <translation>Z sslmode=require w wierszu komputer łączy się wyłącznie przez TLS.</translation>
    </message>
    <message>
        <source>Deze regel noemt een dienst uit pg_service.conf: zet het wachtwoord daar bij die dienst (password=...), of gebruik een regel met host=, port=, dbname= en user=.</source>
        <translation>Ten wiersz wskazuje usługę z pg_service.conf: proszę zapisać hasło tam, przy tej usłudze (password=...), albo użyć wiersza z host=, port=, dbname= i user=.</translation>
    </message>
    <message>
        <source>Er is geen thuismap om ~/.pgpass in te zetten; zet PGPASSFILE.</source>
        <translation>Nie ma folderu domowego, w którym można zapisać ~/.pgpass; proszę ustawić PGPASSFILE.</translation>
    </message>
    <message>
        <source>%1 kon niet geschreven worden: %2</source>
        <translation>Nie udało się zapisać %1: %2</translation>
    </message>
    <message>
        <source>Het wachtwoord voor %1 op %2:%3 (database %4) staat in %5.</source>
        <translation>Hasło dla %1 na %2:%3 (baza danych %4) jest zapisane w %5.</translation>
    </message>
    <message>
        <source>Verbinding met %1: in orde.</source>
        <translation>Połączenie z %1: w porządku.</translation>
    </message>
    <message>
        <source>Schema: niet in orde. %1</source>
        <translation>Schemat: nie w porządku. %1</translation>
    </message>
    <message>
        <source>Verbinding: niet in orde. %1</source>
        <translation>Połączenie: nie w porządku. %1</translation>
    </message>
    <message>
        <source>Verbinding met %1: in orde, over TLS.</source>
        <translation>Połączenie z %1: w porządku, przez TLS.</translation>
    </message>
    <message>
        <source>Verbinding met %1: in orde, zonder TLS (sslmode=require in de regel eist TLS).</source>
        <translation>Połączenie z %1: w porządku, bez TLS (sslmode=require w wierszu wymaga TLS).</translation>
    </message>
    <message>
        <source>Schemaversie %1: in orde.</source>
        <translation>Wersja schematu %1: w porządku.</translation>
    </message>
    <message>
        <source>%1: in orde.</source>
        <translation>%1: w porządku.</translation>
    </message>
    <message>
        <source>%1: niet in orde.</source>
        <translation>%1: nie w porządku.</translation>
    </message>
    <message>
        <source>%1: niet in orde. %2</source>
        <translation>%1: nie w porządku. %2</translation>
    </message>
    <message>
        <source>Een kind en een antwoord toevoegen, lezen en verwijderen (teruggedraaid)</source>
        <translation>Dodanie, odczyt i usunięcie dziecka i odpowiedzi (wycofane)</translation>
    </message>
    <message>
        <source>Geen eigenaar van het schema of de tabellen</source>
        <translation>Nie jest właścicielem schematu ani tabel</translation>
    </message>
    <message>
        <source>Geen superuser</source>
        <translation>Nie jest superużytkownikiem</translation>
    </message>
    <message>
        <source>Kan niets nieuws maken in het schema tintavo</source>
        <translation>Nie może niczego utworzyć w schemacie tintavo</translation>
    </message>
    <message>
        <source>Deze computer kan de gedeelde opslag gebruiken.</source>
        <translation>Ten komputer może korzystać ze wspólnego magazynu.</translation>
    </message>
    <message>
        <source>Niet alles is in orde: kijk na wat hierboven niet in orde is.</source>
        <translation>Nie wszystko jest w porządku: proszę sprawdzić to, co powyżej nie jest w porządku.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; vraagt één regel voor de gedeelde opslag, tussen aanhalingstekens.</source>
        <translation>„%1” wymaga jednego wiersza wspólnego magazynu, w cudzysłowie.</translation>
    </message>
    <message>
        <source>Onbekende opdracht: %1</source>
        <translation>Nieznane polecenie: %1</translation>
    </message>
    <message>
        <source>%1 vraagt een waarde.</source>
        <translation>%1 wymaga wartości.</translation>
    </message>
    <message>
        <source>--poort vraagt een getal van 1 tot 65535.</source>
        <translation>--poort wymaga liczby od 1 do 65535.</translation>
    </message>
    <message>
        <source>Onbekende of lege optie: %1</source>
        <translation>Nieznana lub pusta opcja: %1</translation>
    </message>
</context>
<context>
    <name>Kleur</name>
    <message>
        <source>Wit</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>Zwart</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <source>Donker grijs</source>
        <translation>Ciemnoszary</translation>
    </message>
    <message>
        <source>Grijs</source>
        <translation>Szary</translation>
    </message>
    <message>
        <source>Licht grijs</source>
        <translation>Jasnoszary</translation>
    </message>
    <message>
        <source>Donker rood</source>
        <translation>Ciemnoczerwony</translation>
    </message>
    <message>
        <source>Rood</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Licht rood</source>
        <translation>Jasnoczerwony</translation>
    </message>
    <message>
        <source>Donker groen</source>
        <translation>Ciemnozielony</translation>
    </message>
    <message>
        <source>Groen</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Licht groen</source>
        <translation>Jasnozielony</translation>
    </message>
    <message>
        <source>Donker blauw</source>
        <translation>Ciemnoniebieski</translation>
    </message>
    <message>
        <source>Blauw</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Licht blauw</source>
        <translation>Jasnoniebieski</translation>
    </message>
    <message>
        <source>Donker geel</source>
        <translation>Ciemnożółty</translation>
    </message>
    <message>
        <source>Geel</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Licht geel</source>
        <translation>Jasnożółty</translation>
    </message>
    <message>
        <source>Donker bruin</source>
        <translation>Ciemnobrązowy</translation>
    </message>
    <message>
        <source>Bruin</source>
        <translation>Brązowy</translation>
    </message>
    <message>
        <source>Licht bruin</source>
        <translation>Jasnobrązowy</translation>
    </message>
    <message>
        <source>Donker paars</source>
        <translation>Ciemnofioletowy</translation>
    </message>
    <message>
        <source>Paars</source>
        <translation>Fioletowy</translation>
    </message>
    <message>
        <source>Licht paars</source>
        <translation>Jasnofioletowy</translation>
    </message>
    <message>
        <source>Donker oranje</source>
        <translation>Ciemnopomarańczowy</translation>
    </message>
    <message>
        <source>Oranje</source>
        <translation>Pomarańczowy</translation>
    </message>
    <message>
        <source>Licht oranje</source>
        <translation>Jasnopomarańczowy</translation>
    </message>
</context>
<context>
    <name>Modus</name>
    <message>
        <source>Luisteren</source>
        <translation>Słuchanie</translation>
    </message>
    <message>
        <source>Aanwijzen</source>
        <translation>Wskazywanie</translation>
    </message>
    <message>
        <source>Oefening 1</source>
        <translation>Ćwiczenie 1</translation>
    </message>
    <message>
        <source>Oefening 2</source>
        <translation>Ćwiczenie 2</translation>
    </message>
</context>
<context>
    <name>Opslag</name>
    <message>
        <source>Een ander programma houdt het bestand met de antwoorden bezet; de antwoorden wachten tot het vrij is.</source>
        <translation>Plik z odpowiedziami jest zajęty przez inny program; odpowiedzi czekają, aż plik się zwolni.</translation>
    </message>
    <message>
        <source>De antwoorden kunnen nu niet bewaard worden, want de schijf is vol. Ze wachten tot er weer ruimte is; spelen gaat gewoon door.</source>
        <translation>Nie można teraz zapisać odpowiedzi, bo dysk jest pełny. Czekają, aż znów będzie miejsce; zabawa trwa dalej.</translation>
    </message>
    <message>
        <source>De antwoorden kunnen nu niet in het bestand geschreven worden; Tintavo probeert het steeds opnieuw.</source>
        <translation>Nie można teraz zapisać odpowiedzi w pliku; Tintavo wciąż próbuje ponownie.</translation>
    </message>
    <message>
        <source>Het bestand met de antwoorden komt van een nieuwere Tintavo. Het is apart gezet als &quot;%1&quot;; de antwoorden worden vanaf nu in een nieuw bestand bewaard.</source>
        <translation>Plik z odpowiedziami pochodzi z nowszej wersji Tintavo. Zachowano go osobno jako „%1”; od teraz odpowiedzi są zapisywane w nowym pliku.</translation>
    </message>
    <message>
        <source>Het bestand met de antwoorden was beschadigd. Het is apart gezet als &quot;%1&quot;; de antwoorden worden vanaf nu in een nieuw bestand bewaard.</source>
        <translation>Plik z odpowiedziami był uszkodzony. Zachowano go osobno jako „%1”; od teraz odpowiedzi są zapisywane w nowym pliku.</translation>
    </message>
    <message>
        <source>De antwoorden worden niet bewaard: Tintavo kan niet schrijven in de map &quot;%1&quot;. Spelen gaat gewoon door.</source>
        <translation>Odpowiedzi nie są zapisywane: Tintavo nie może zapisywać w folderze „%1”. Zabawa trwa dalej.</translation>
    </message>
    <message numerus="yes">
        <source>%n antwoorden wachten nog om bewaard te worden.</source>
        <translation>
            <numerusform>%n odpowiedź czeka jeszcze na zapisanie.</numerusform>
            <numerusform>%n odpowiedzi czekają jeszcze na zapisanie.</numerusform>
            <numerusform>%n odpowiedzi czeka jeszcze na zapisanie.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Er konden niet meer antwoorden wachten: %n antwoorden zijn niet bewaard.</source>
        <translation>
            <numerusform>Kolejka odpowiedzi się zapełniła: %n odpowiedź nie została zapisana.</numerusform>
            <numerusform>Kolejka odpowiedzi się zapełniła: %n odpowiedzi nie zostały zapisane.</numerusform>
            <numerusform>Kolejka odpowiedzi się zapełniła: %n odpowiedzi nie zostało zapisanych.</numerusform>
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
        <translation>Kliknij kolor i posłuchaj.</translation>
    </message>
    <message>
        <source>Wijs de juiste kleur aan.</source>
        <translation>Wskaż właściwy kolor.</translation>
    </message>
    <message>
        <source>Wijs de &apos;zelfde&apos; kleuren aan.</source>
        <translation>Wskaż „takie same” kolory.</translation>
    </message>
</context>
<context>
    <name>Voortgang</name>
    <message>
        <source>%1 gekozen voor %2: %3x</source>
        <translation>%1 zamiast %2: %3×</translation>
    </message>
</context>
<context>
    <name>kleuren</name>
    <message>
        <source>Tintavo kon niet gestart worden.

Er is gezocht naar het programma &quot;tintavo&quot; in deze mappen:
</source>
        <translation>Nie udało się uruchomić Tintavo.

Programu „tintavo” szukano w tych folderach:
</translation>
    </message>
    <message>
        <source>

Installeer Tintavo opnieuw, of zet de map met &quot;tintavo&quot; in het zoekpad (PATH).</source>
        <translation>

Proszę zainstalować Tintavo ponownie albo dodać folder z „tintavo” do ścieżki wyszukiwania (PATH).</translation>
    </message>
</context>
<context>
    <name>setup</name>
    <message>
        <source>Tintavo nu starten?</source>
        <translation>Uruchomić Tintavo?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Neen</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>De file %1 is niet gevonden</source>
        <translation>Nie znaleziono pliku %1</translation>
    </message>
    <message>
        <source>Tintavo kon niet op het bureaublad gezet worden.</source>
        <translation>Nie udało się umieścić Tintavo na pulpicie.</translation>
    </message>
</context>
<context>
    <name>tintavo::Groepspaneel</name>
    <message>
        <source>%1 kent %2.</source>
        <translation>%1 zna %2.</translation>
    </message>
    <message>
        <source>%1 kent %2 nog niet zeker.</source>
        <translation>%1 jeszcze niepewnie zna %2.</translation>
    </message>
    <message>
        <source>%1 is %2 nog niet gevraagd.</source>
        <translation>%1 jeszcze nie pytano o %2.</translation>
    </message>
    <message>
        <source>Wat kent de groep?</source>
        <translation>Co zna grupa?</translation>
    </message>
    <message>
        <source>Terug</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Terug naar het overzicht van één kind</source>
        <translation>Wróć do przeglądu jednego dziecka</translation>
    </message>
    <message>
        <source>Op naam</source>
        <translation>Według imienia</translation>
    </message>
    <message>
        <source>Op aantal bekend</source>
        <translation>Według znanych kolorów</translation>
    </message>
    <message>
        <source>Exporteren</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>De tabel van de groep bewaren als CSV-bestand</source>
        <translation>Zapisz tabelę grupy jako plik CSV</translation>
    </message>
    <message>
        <source>De antwoorden worden gelezen.</source>
        <translation>Wczytywanie odpowiedzi.</translation>
    </message>
    <message>
        <source>✓ groen: kent de kleur (de laatste 3 vragen goed).   ? oranje: nog niet zeker.   – grijs: nog niet gevraagd.   Klik op een rij voor het overzicht van dat kind.</source>
        <translation>✓ zielony: zna kolor (3 ostatnie razy dobrze).   ? pomarańczowy: jeszcze niepewnie.   – szary: jeszcze nie pytano.   Kliknij wiersz, aby zobaczyć przegląd tego dziecka.</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Dziecko</translation>
    </message>
    <message>
        <source>7 dagen</source>
        <translation>7 dni</translation>
    </message>
    <message>
        <source>Antwoorden in de laatste 7 dagen</source>
        <translation>Odpowiedzi z ostatnich 7 dni</translation>
    </message>
    <message>
        <source>Bekend</source>
        <translation>Zna</translation>
    </message>
    <message>
        <source>Aantal kleuren dat het kind kent</source>
        <translation>Liczba kolorów, które zna dziecko</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n antwoorden in de laatste 7 dagen.</source>
        <translation>
            <numerusform>%1: %n odpowiedź w ostatnich 7 dniach.</numerusform>
            <numerusform>%1: %n odpowiedzi w ostatnich 7 dniach.</numerusform>
            <numerusform>%1: %n odpowiedzi w ostatnich 7 dniach.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 kent %n kleuren.</source>
        <translation>
            <numerusform>%1 zna %n kolor.</numerusform>
            <numerusform>%1 zna %n kolory.</numerusform>
            <numerusform>%1 zna %n kolorów.</numerusform>
        </translation>
    </message>
    <message>
        <source>De groep exporteren</source>
        <translation>Eksport grupy</translation>
    </message>
    <message>
        <source>CSV-bestand (*.csv)</source>
        <translation>Plik CSV (*.csv)</translation>
    </message>
    <message>
        <source>De tabel van de groep staat in &quot;%1&quot;.</source>
        <translation>Tabela grupy jest w pliku „%1”.</translation>
    </message>
    <message>
        <source>Het bestand &quot;%1&quot; kon niet worden geschreven.</source>
        <translation>Nie udało się zapisać pliku „%1”.</translation>
    </message>
</context>
<context>
    <name>tintavo::Kindkeuze</name>
    <message>
        <source>Wie speelt er?</source>
        <translation>Kto gra?</translation>
    </message>
</context>
<context>
    <name>tintavo::Kindslot</name>
    <message>
        <source>Volwassene: houd STOP 2 seconden vast, tik dan 1, 2, 3, 4</source>
        <translation>Dla dorosłych: przytrzymaj STOP przez 2 sekundy, potem dotknij 1, 2, 3, 4</translation>
    </message>
</context>
<context>
    <name>tintavo::StemVenster</name>
    <message>
        <source>Niets gehoord. Probeer opnieuw.</source>
        <translation>Nic nie usłyszano. Proszę spróbować ponownie.</translation>
    </message>
    <message>
        <source>Kan niet schrijven in de map %1.</source>
        <translation>Nie można zapisywać w folderze %1.</translation>
    </message>
    <message>
        <source>De schijf is vol: de opname is niet bewaard in de map %1.</source>
        <translation>Dysk jest pełny: nagranie nie zostało zapisane w folderze %1.</translation>
    </message>
    <message>
        <source>Kan de opname niet bewaren in de map %1.</source>
        <translation>Nie można zapisać nagrania w folderze %1.</translation>
    </message>
    <message>
        <source>Te luid opgenomen; iets verder van de microfoon.</source>
        <translation>Nagranie jest za głośne; proszę odsunąć się trochę od mikrofonu.</translation>
    </message>
    <message>
        <source>%1 is opgenomen.</source>
        <translation>Nagrano „%1”.</translation>
    </message>
    <message>
        <source>eigen stem</source>
        <translation>własny głos</translation>
    </message>
    <message>
        <source>ingebouwde stem</source>
        <translation>wbudowany głos</translation>
    </message>
    <message>
        <source>Geen microfoon gevonden.</source>
        <translation>Nie znaleziono mikrofonu.</translation>
    </message>
    <message>
        <source>De microfoon is weggevallen. Probeer opnieuw.</source>
        <translation>Mikrofon się odłączył. Proszę spróbować ponownie.</translation>
    </message>
    <message>
        <source>Kan %1 niet wissen.</source>
        <translation>Nie można usunąć %1.</translation>
    </message>
    <message>
        <source>%1: weer de ingebouwde stem.</source>
        <translation>„%1”: znów wbudowany głos.</translation>
    </message>
    <message>
        <source>Tintavo: eigen stem</source>
        <translation>Tintavo: własny głos</translation>
    </message>
    <message>
        <source>Spreek de namen zelf in: een kind leert het best van een stem die het kent. Druk op Opnemen, zeg de naam, en wacht even: de opname stopt vanzelf.</source>
        <translation>Proszę samodzielnie nagrać nazwy: dziecko najlepiej uczy się od głosu, który zna. Proszę nacisnąć „Nagraj”, powiedzieć nazwę i chwilę poczekać: nagrywanie zatrzyma się samo.</translation>
    </message>
    <message>
        <source>Afspelen</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Standaard</source>
        <translation>Domyślny</translation>
    </message>
    <message>
        <source>Wist de eigen opname: dan klinkt weer de ingebouwde stem</source>
        <translation>Usuwa własne nagranie: znów słychać wbudowany głos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Nee</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Opnemen</source>
        <translation>Nagraj</translation>
    </message>
    <message>
        <source>De eigen opname van %1 wissen? Dan klinkt weer de ingebouwde stem.</source>
        <translation>Usunąć własne nagranie „%1”? Znów będzie słychać wbudowany głos.</translation>
    </message>
</context>
<context>
    <name>tintavo::TForm1</name>
    <message>
        <source>Gewone kleuren</source>
        <translation>Zwykłe kolory</translation>
    </message>
    <message>
        <source>Lichte kleuren</source>
        <translation>Jasne kolory</translation>
    </message>
    <message>
        <source>Donkere kleuren</source>
        <translation>Ciemne kolory</translation>
    </message>
    <message>
        <source>Leerproces 1 (Klik op een kleur en luister /lees hoe de kleur noemt)</source>
        <translation>Nauka 1 (kliknij kolor i posłuchaj lub przeczytaj, jak się nazywa)</translation>
    </message>
    <message>
        <source>Leerproces 2 (Luister/lees de kleurnaam en duid de genoemde kleur aan)</source>
        <translation>Nauka 2 (posłuchaj lub przeczytaj nazwę koloru i wskaż ten kolor)</translation>
    </message>
    <message>
        <source>Oefening 1 (Zelfde actie als leerproces 2, met dit verschil dat de kleuren willekeurig door elkaar staan)</source>
        <translation>Ćwiczenie 1 (to samo co nauka 2, ale kolory są losowo wymieszane)</translation>
    </message>
    <message>
        <source>Oefening 2 (Wijs de &apos;zelfde&apos; kleuren aan)</source>
        <translation>Ćwiczenie 2 (wskaż „takie same” kolory)</translation>
    </message>
    <message>
        <source>Klik hier voor de volgende opdracht</source>
        <translation>Kliknij tutaj, aby dostać następne zadanie</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Opties kleuren</source>
        <translation>Opcje kolorów</translation>
    </message>
    <message>
        <source>Instellingen voor het aantal te gebruiken kleuren  tijdens het leerproces</source>
        <translation>Ustawienia: których kolorów używać podczas nauki</translation>
    </message>
    <message>
        <source>Geen Geluid</source>
        <translation>Bez dźwięku</translation>
    </message>
    <message>
        <source>Geluid aan</source>
        <translation>Dźwięk włączony</translation>
    </message>
    <message>
        <source>Geluid</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Geluid uit</source>
        <translation>Dźwięk wyłączony</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>Programma afsluiten</source>
        <translation>Zamknij program</translation>
    </message>
    <message>
        <source>Kindslot</source>
        <translation>Blokada</translation>
    </message>
    <message>
        <source>Knoppen voor volwassenen werken pas na 2 seconden vasthouden</source>
        <translation>Przyciski dla dorosłych działają dopiero po przytrzymaniu przez 2 sekundy</translation>
    </message>
    <message>
        <source>Voortgang</source>
        <translation>Postępy</translation>
    </message>
    <message>
        <source>Wat kent het kind? Antwoorden, kinderen en instellingen</source>
        <translation>Co zna dziecko? Odpowiedzi, dzieci i ustawienia</translation>
    </message>
    <message>
        <source>Taal</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>De taal van alles wat een volwassene leest; de kleuren blijven Nederlands</source>
        <translation>Język wszystkich tekstów dla dorosłych; kolory pozostają po niderlandzku</translation>
    </message>
    <message>
        <source>Vertaling tonen</source>
        <translation>Tłumaczenie</translation>
    </message>
    <message>
        <source>Onder de Nederlandse naam van een kleur die naam in uw taal</source>
        <translation>Pod niderlandzką nazwą koloru jego nazwa w wybranym języku</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Klik hier</source>
        <translation>Kliknij tutaj</translation>
    </message>
    <message>
        <source>Vul uw emailadres in. U krijgt een kopie in uw mailbox.</source>
        <translation>Proszę podać swój adres e-mail. Na ten adres przyjdzie kopia wiadomości.</translation>
    </message>
    <message>
        <source>Verzenden</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>tintavo::Toepassing</name>
    <message>
        <source>Er is een onverwachte fout opgetreden.</source>
        <translation>Wystąpił nieoczekiwany błąd.</translation>
    </message>
</context>
<context>
    <name>tintavo::Voortgangpaneel</name>
    <message>
        <source>%1: nog niet gevraagd.</source>
        <translation>%1: jeszcze nie pytano.</translation>
    </message>
    <message>
        <source>kent de kleur</source>
        <translation>zna kolor</translation>
    </message>
    <message>
        <source>nog niet zeker</source>
        <translation>jeszcze niepewnie</translation>
    </message>
    <message>
        <source>%1: %2. Laatste 7 dagen %3 van %4 goed, in totaal %5 van %6 goed.</source>
        <translation>%1: %2. W ostatnich 7 dniach dobrze %3 z %4, łącznie dobrze %5 z %6.</translation>
    </message>
    <message>
        <source>7 d: %1/%2</source>
        <translation>7 d: %1/%2</translation>
    </message>
    <message>
        <source>Een naam heeft ten hoogste %1 tekens; deze heeft er %2.</source>
        <translation>Imię może mieć najwyżej %1 znaków, a to ma %2.</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Dziecko:</translation>
    </message>
    <message>
        <source>Laat spelen</source>
        <translation>Niech gra</translation>
    </message>
    <message>
        <source>Verwijderen</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Naam</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Nieuw kind</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Naam wijzigen</source>
        <translation>Zmień imię</translation>
    </message>
    <message>
        <source>Antwoorden bijhouden</source>
        <translation>Zapisuj odpowiedzi</translation>
    </message>
    <message>
        <source>Moeilijke kleuren vaker</source>
        <translation>Trudne kolory częściej</translation>
    </message>
    <message>
        <source>Bij Aanwijzen en Oefening 1 komen kleuren die het kind de laatste keren fout had vaker terug.</source>
        <translation>W trybach „Wskazywanie” i „Ćwiczenie 1” częściej wracają kolory, które dziecko ostatnio myliło.</translation>
    </message>
    <message>
        <source>De antwoorden worden gelezen.</source>
        <translation>Wczytywanie odpowiedzi.</translation>
    </message>
    <message>
        <source>Groen: kent de kleur (de laatste 3 vragen goed).   Oranje: nog niet zeker.   Grijs: nog niet gevraagd.</source>
        <translation>Zielony: zna kolor (3 ostatnie razy dobrze).   Pomarańczowy: jeszcze niepewnie.   Szary: jeszcze nie pytano.</translation>
    </message>
    <message>
        <source>Exporteren</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Alle antwoorden van dit kind bewaren als CSV-bestand</source>
        <translation>Zapisz wszystkie odpowiedzi tego dziecka jako plik CSV</translation>
    </message>
    <message>
        <source>Alles vergeten</source>
        <translation>Wyczyść dane</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Nee</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Typ eerst een naam die nog niet gebruikt wordt.</source>
        <translation>Najpierw proszę wpisać imię, którego jeszcze nie ma na liście.</translation>
    </message>
    <message>
        <source>Typ eerst de nieuwe naam, een die nog niet gebruikt wordt.</source>
        <translation>Najpierw proszę wpisać nowe imię, którego jeszcze nie ma na liście.</translation>
    </message>
    <message>
        <source>%1 verwijderen, met alle antwoorden?</source>
        <translation>Usunąć dziecko %1 razem ze wszystkimi odpowiedziami?</translation>
    </message>
    <message>
        <source>Alle antwoorden van %1 vergeten?</source>
        <translation>Zapomnieć wszystkie odpowiedzi dziecka %1?</translation>
    </message>
    <message>
        <source>Antwoorden exporteren</source>
        <translation>Eksport odpowiedzi</translation>
    </message>
    <message>
        <source>CSV-bestand (*.csv)</source>
        <translation>Plik CSV (*.csv)</translation>
    </message>
    <message>
        <source>Wat kent %1?</source>
        <translation>Co zna %1?</translation>
    </message>
    <message>
        <source>Nu speelt: %1</source>
        <translation>Teraz gra: %1</translation>
    </message>
    <message>
        <source>Vaak verwisseld</source>
        <translation>Często mylone</translation>
    </message>
    <message>
        <source>Nog niets verwisseld.</source>
        <translation>Jeszcze nic nie pomylono.</translation>
    </message>
    <message>
        <source>Gespeelde dagen</source>
        <translation>Dni zabawy</translation>
    </message>
    <message>
        <source>%1: %2 goed, %3 fout</source>
        <translation>%1: dobrze %2, źle %3</translation>
    </message>
    <message numerus="yes">
        <source>en nog %n dagen eerder</source>
        <translation>
            <numerusform>i jeszcze %n dzień wcześniej</numerusform>
            <numerusform>i jeszcze %n dni wcześniej</numerusform>
            <numerusform>i jeszcze %n dni wcześniej</numerusform>
        </translation>
    </message>
    <message>
        <source>Nog niet gespeeld.</source>
        <translation>Jeszcze nie grano.</translation>
    </message>
    <message>
        <source>De antwoorden van %1 staan in &quot;%2&quot;.</source>
        <translation>Odpowiedzi dziecka %1 zapisano w pliku „%2”.</translation>
    </message>
    <message>
        <source>Het bestand &quot;%1&quot; kon niet worden geschreven.</source>
        <translation>Nie udało się zapisać pliku „%1”.</translation>
    </message>
    <message>
        <source>Plaatje</source>
        <translation>Obrazek</translation>
    </message>
    <message>
        <source>Groep inlezen</source>
        <translation>Importuj grupę</translation>
    </message>
    <message>
        <source>Namen van kinderen toevoegen uit een tekst- of CSV-bestand</source>
        <translation>Dodaj imiona dzieci z pliku tekstowego lub CSV</translation>
    </message>
    <message>
        <source>Wat kent de groep?</source>
        <translation>Co zna grupa?</translation>
    </message>
    <message>
        <source>Toevoegen</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Lijst met namen (*.txt *.csv);;Alle bestanden (*)</source>
        <translation>Lista imion (*.txt *.csv);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Het bestand &quot;%1&quot; kon niet worden gelezen; er is niemand toegevoegd.</source>
        <translation>Nie udało się odczytać pliku „%1”; nikogo nie dodano.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is te groot voor een lijst met namen; er is niemand toegevoegd.</source>
        <translation>„%1” jest za duży jak na listę imion; nikogo nie dodano.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is geen tekst in UTF-8; er is niemand toegevoegd.</source>
        <translation>„%1” nie jest tekstem w UTF-8; nikogo nie dodano.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; heeft meer dan 10.000 regels; er is niemand toegevoegd.</source>
        <translation>„%1” ma ponad 10 000 wierszy; nikogo nie dodano.</translation>
    </message>
    <message>
        <source>Een groep heeft ten hoogste %1 kinderen. De lijst heeft %2 nieuwe namen en er kunnen er nog %3 bij; er is niemand toegevoegd.</source>
        <translation>Grupa ma najwyżej %1 dzieci. Na liście jest nowych imion: %2, a można dodać jeszcze %3; nikogo nie dodano.</translation>
    </message>
    <message numerus="yes">
        <source>Nieuw: %n</source>
        <translation>
            <numerusform>Nowe: %n</numerusform>
            <numerusform>Nowe: %n</numerusform>
            <numerusform>Nowe: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Al in de groep, blijven zoals ze zijn: %n</source>
        <translation>
            <numerusform>Już w grupie, zostają bez zmian: %n</numerusform>
            <numerusform>Już w grupie, zostają bez zmian: %n</numerusform>
            <numerusform>Już w grupie, zostają bez zmian: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Niet gebruikt: %n</source>
        <translation>
            <numerusform>Nie użyto: %n</numerusform>
            <numerusform>Nie użyto: %n</numerusform>
            <numerusform>Nie użyto: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Regel %1: %2</source>
        <translation>Wiersz %1: %2</translation>
    </message>
    <message>
        <source>geen naam</source>
        <translation>to nie imię</translation>
    </message>
    <message>
        <source>Er staan geen nieuwe namen in &quot;%1&quot;.</source>
        <translation>W „%1” nie ma nowych imion.</translation>
    </message>
    <message>
        <source>Uit &quot;%1&quot; komen erbij:</source>
        <translation>Z „%1” zostaną dodane:</translation>
    </message>
    <message>
        <source>Er is niemand toegevoegd.</source>
        <translation>Nikogo nie dodano.</translation>
    </message>
    <message numerus="yes">
        <source>%n kinderen toegevoegd.</source>
        <translation>
            <numerusform>Dodano %n dziecko.</numerusform>
            <numerusform>Dodano %n dzieci.</numerusform>
            <numerusform>Dodano %n dzieci.</numerusform>
        </translation>
    </message>
    <message>
        <source>Een groep heeft ten hoogste %1 kinderen; verwijder er eerst een.</source>
        <translation>Grupa może liczyć najwyżej %1 dzieci; proszę najpierw usunąć jedno.</translation>
    </message>
    <message>
        <source>Gedeelde opslag</source>
        <translation>Wspólny magazyn</translation>
    </message>
    <message>
        <source>De antwoorden van alle computers van een school samen bewaren</source>
        <translation>Przechowuj odpowiedzi ze wszystkich komputerów szkoły razem</translation>
    </message>
    <message>
        <source>Met een gedeelde opslag bewaren alle computers van een school de antwoorden en de groep samen, in een PostgreSQL-database. Elke computer bewaart elk antwoord eerst zelf en stuurt het daarna door; zonder netwerk wachten de antwoorden hier.

Plak hieronder de regel die &quot;tintavo-klas opzetten&quot; gaf. Het wachtwoord staat niet in die regel: zet het op deze computer met &quot;tintavo-klas wachtwoord&quot;. Laat het veld leeg om de antwoorden alleen op deze computer te bewaren.</source>
        <translation>Ze wspólnym magazynem wszystkie komputery szkoły przechowują odpowiedzi i grupę razem, w bazie danych PostgreSQL. Każdy komputer najpierw sam zapisuje każdą odpowiedź, a potem przesyła ją dalej; bez sieci odpowiedzi czekają tutaj.

Proszę wkleić poniżej wiersz, który pokazało polecenie „tintavo-klas opzetten”. Hasła nie ma w tym wierszu: proszę je zapisać na tym komputerze poleceniem „tintavo-klas wachtwoord”. Proszę zostawić pole puste, aby zapisywać odpowiedzi tylko na tym komputerze.</translation>
    </message>
    <message>
        <source>Gedeelde opslag:</source>
        <translation>Wspólny magazyn:</translation>
    </message>
    <message>
        <source>host=server dbname=tintavo user=tintavo_computer</source>
        <translation>host=server dbname=tintavo user=tintavo_computer</translation>
    </message>
    <message>
        <source>Bewaren</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Er is geen gedeelde opslag: de antwoorden worden alleen op deze computer bewaard.</source>
        <translation>Nie ma wspólnego magazynu: odpowiedzi są zapisywane tylko na tym komputerze.</translation>
    </message>
    <message>
        <source>De gedeelde opslag is bereikt: hier staan de antwoorden van alle computers.</source>
        <translation>Połączono ze wspólnym magazynem: tu są odpowiedzi ze wszystkich komputerów.</translation>
    </message>
    <message>
        <source>Tintavo maakt verbinding met de gedeelde opslag.</source>
        <translation>Tintavo łączy się ze wspólnym magazynem.</translation>
    </message>
</context>
</TS>
