<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="nl">
<context>
    <name>Contact</name>
    <message>
        <source>Er is een verzendingsfout opgetreden (Niet online? Fout emailadres?)</source>
        <translation>Під час надсилання сталася помилка (немає інтернету? неправильна адреса?)</translation>
    </message>
    <message>
        <source>U heeft volgend bericht verzonden vanuit het programma &lt;Tintavo&gt; :</source>
        <translation>Ви надіслали з програми &lt;Tintavo&gt; таке повідомлення:</translation>
    </message>
    <message>
        <source>Vriendelijke groeten,</source>
        <translation>З повагою</translation>
    </message>
    <message>
        <source>Automatisch antwoord</source>
        <translation>Автоматична відповідь</translation>
    </message>
    <message>
        <source>Uw bericht is verzonden, maar de kopie naar %1 kon niet worden afgeleverd.</source>
        <translation>Ваше повідомлення надіслано, але копію на адресу %1 не вдалося доставити.</translation>
    </message>
    <message>
        <source>Uw Bericht</source>
        <translation>Ваше повідомлення</translation>
    </message>
    <message>
        <source>EMailAdres</source>
        <translation>Електронна адреса</translation>
    </message>
</context>
<context>
    <name>Gedeeld</name>
    <message>
        <source>De regel voor de gedeelde opslag is niet te lezen: %1</source>
        <translation>Рядок для спільного сховища не вдається прочитати: %1</translation>
    </message>
    <message>
        <source>Een wachtwoord hoort niet in deze regel. Tintavo leest het uit ~/.pgpass; zet het daar met &quot;tintavo-klas wachtwoord&quot;.</source>
        <translation>Паролю не місце в цьому рядку. Tintavo читає його з ~/.pgpass; запишіть його туди командою «tintavo-klas wachtwoord».</translation>
    </message>
    <message>
        <source>Er is geen wachtwoord voor de gedeelde opslag op %1 gevonden. Zet het in ~/.pgpass met &quot;tintavo-klas wachtwoord&quot;.</source>
        <translation>Пароль для спільного сховища на %1 не знайдено. Запишіть його в ~/.pgpass командою «tintavo-klas wachtwoord».</translation>
    </message>
    <message>
        <source>De server van de gedeelde opslag op %1 weigert het wachtwoord. Zet het juiste in ~/.pgpass met &quot;tintavo-klas wachtwoord&quot;.</source>
        <translation>Сервер спільного сховища на %1 не приймає пароль. Запишіть правильний пароль у ~/.pgpass командою «tintavo-klas wachtwoord».</translation>
    </message>
    <message>
        <source>De server &quot;%1&quot; van de gedeelde opslag is niet gevonden. Kijk de naam na in &quot;Gedeelde opslag&quot;.</source>
        <translation>Сервер спільного сховища «%1» не знайдено. Перевірте назву в полі «Спільне сховище».</translation>
    </message>
    <message>
        <source>De server van de gedeelde opslag op %1 antwoordt niet.</source>
        <translation>Сервер спільного сховища на %1 не відповідає.</translation>
    </message>
    <message>
        <source>De server van de gedeelde opslag op %1 laat deze computer niet toe: %2</source>
        <translation>Сервер спільного сховища на %1 не пускає цей комп’ютер: %2</translation>
    </message>
    <message>
        <source>De gedeelde opslag op %1 gaf een fout: %2</source>
        <translation>Спільне сховище на %1 повідомило про помилку: %2</translation>
    </message>
    <message>
        <source>De database van de gedeelde opslag op %1 is nog niet opgezet: voer daar &quot;tintavo-klas opzetten&quot; uit.</source>
        <translation>Базу даних спільного сховища на %1 ще не налаштовано: виконайте там «tintavo-klas opzetten».</translation>
    </message>
    <message>
        <source>De gedeelde opslag op %1 heeft schemaversie %2; deze Tintavo kent versie %3. Er wordt niets naar geschreven: werk Tintavo of de gedeelde opslag bij.</source>
        <translation>Спільне сховище на %1 має версію схеми %2, а Tintavo на цьому комп’ютері знає версію %3. У сховище нічого не записується: оновіть Tintavo або спільне сховище.</translation>
    </message>
    <message>
        <source>De gedeelde opslag is sinds %1 niet bereikt. %2 Spelen gaat gewoon door: de antwoorden wachten op deze computer, en wat hier staat, komt alleen van deze computer.</source>
        <translation>Спільне сховище недоступне з %1. %2 Гра триває як звичайно: відповіді чекають на цьому комп’ютері, а те, що показано тут, — лише з цього комп’ютера.</translation>
    </message>
    <message numerus="yes">
        <source>%n antwoorden wachten om naar de gedeelde opslag te gaan.</source>
        <translation>
            <numerusform>%n відповідь чекає на пересилання до спільного сховища.</numerusform>
            <numerusform>%n відповіді чекають на пересилання до спільного сховища.</numerusform>
            <numerusform>%n відповідей чекають на пересилання до спільного сховища.</numerusform>
        </translation>
    </message>
    <message>
        <source>De verbinding met de gedeelde opslag op %1 is verbroken.</source>
        <translation>З’єднання зі спільним сховищем на %1 розірвано.</translation>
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

Ця програма допомагає малюкам, а також тим, хто вивчає нідерландську мову, запам’ятати назви кольорів.

Спочатку звук увімкнено: чути і назви кольорів, і інші звуки. Якщо це заважає (наприклад, у групі чи на занятті), звук можна вимкнути відповідною кнопкою в меню вгорі.

У програмі є також сторінки довідки, які пояснюють саме те, що зараз на екрані. Їх відкриває кнопка зі знаком питання в меню.

Якщо ви хочете написати нам про програму, натисніть кнопку з чоловічком у капелюсі — зовсім ліворуч у меню.

Приємних занять!
</translation>
    </message>
    <message>
        <source>Ontwerper/programmeur : %1.</source>
        <translation>Дизайнер і програміст: %1.</translation>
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
        <translation>Показати

Це перша перевірка того, чи добре ви знаєте кольори.

Як і в режимі «Слухати», кольори гарно впорядковані.
- У першому ряду — «звичайні» кольори (якщо у «Вибір кольорів» позначено «Звичайні кольори»).
- У другому ряду — «темні» кольори (якщо у «Вибір кольорів» позначено «Темні кольори»).
- У третьому ряду — «світлі» кольори (якщо у «Вибір кольорів» позначено «Світлі кольори»).

Щоразу, коли ви натискаєте велику кнопку зі знаком питання, ви чуєте або читаєте, який колір треба показати.

Смайлик і звук підкажуть, правильна відповідь чи ні.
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
        <translation>Вправа 1

Ця вправа, по суті, така сама, як у режимі «Показати».

Але кольори тут не впорядковані, як у режимі «Показати», а перемішані навмання. У цій вправі беруть участь також «усі кольори»!

Щоразу, коли ви натискаєте велику кнопку зі знаком питання, ви чуєте або читаєте, який колір треба показати.

Смайлик і звук підкажуть, правильна відповідь чи ні.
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
        <translation>Вправа 2

У цій вправі треба показати всі фігурки «одного й того самого кольору».

Коли ви показуєте фігурку, з’являється смайлик і звучить звук.

- Якщо фігурку показано правильно, на ній з’являється зірочка.
- Якщо неправильно, усі вже правильно показані фігурки втрачають свої зірочки.
- Коли показано «всі» фігурки потрібного кольору, лунає відповідний звук і сама з’являється нова вправа.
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
        <translation>Вибір кольорів

Тут можна вибрати, які кольори використовувати під час навчання (режими «Слухати» і «Показати»).

Початківцям радимо вимкнути «Світлі кольори» і «Темні кольори»: програма розрізняє звичайні, темні та світлі кольори, і це може заплутати.

Приклад: «синій» — це не «темно-синій» і не «блакитний». Якщо програма просить показати синій, а ви показуєте темно-синій (який, по суті, теж синій), це вважається помилкою. Так само буде, якщо треба показати темно-синій, а ви показуєте синій.

Дитячий замок: кнопки для дорослих спрацьовують лише тоді, коли їх утримати 2 секунди, а потім торкнутися 1, 2, 3 і 4. Щоб зняти замок, зніміть позначку «Дитячий замок».
</translation>
    </message>
</context>
<context>
    <name>Klas</name>
    <message>
        <source>Wachtwoord voor de computers: </source>
        <translation>Пароль для комп’ютерів: </translation>
    </message>
    <message>
        <source>Nog eens hetzelfde wachtwoord: </source>
        <translation>Той самий пароль ще раз: </translation>
    </message>
    <message>
        <source>De twee wachtwoorden zijn niet gelijk. Er is niets veranderd.</source>
        <translation>Два паролі не збігаються. Нічого не змінено.</translation>
    </message>
    <message>
        <source>Een leeg wachtwoord kan niet. Er is niets veranderd.</source>
        <translation>Пароль не може бути порожнім. Нічого не змінено.</translation>
    </message>
    <message>
        <source>De database &quot;%1&quot; heeft al een schema tintavo, maar zonder leesbare schemaversie. Er is niets veranderd.</source>
        <translation>База даних «%1» уже має схему tintavo, але версію схеми не вдається прочитати. Нічого не змінено.</translation>
    </message>
    <message>
        <source>De database &quot;%1&quot; heeft schemaversie %2; dit tintavo-klas kent versie %3. Er is niets veranderd: werk eerst tintavo-klas of de database bij.</source>
        <translation>База даних «%1» має версію схеми %2, а ця tintavo-klas знає версію %3. Нічого не змінено: спершу оновіть tintavo-klas або базу даних.</translation>
    </message>
    <message>
        <source>%1 is mislukt: %2</source>
        <translation>%1 не вдалося: %2</translation>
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
        <translation>Використання:
  tintavo-klas opzetten [--database НАЗВА] [--server НАЗВА] [--poort N]
      Налаштовує спільне сховище на комп’ютері з PostgreSQL, від імені
      суперкористувача PostgreSQL (sudo -u postgres tintavo-klas opzetten). Питає
      пароль для комп’ютерів і показує рядок для поля «Спільне сховище».
  tintavo-klas wachtwoord &quot;РЯДОК&quot;
      Записує на комп’ютері пароль для спільного сховища в ~/.pgpass.
  tintavo-klas controleren &quot;РЯДОК&quot;
      Перевіряє, чи може цей комп’ютер користуватися спільним сховищем так, як Tintavo.
  tintavo-klas --help
      Показує цю довідку.</translation>
    </message>
    <message>
        <source>Geen verbinding met PostgreSQL op %1. Voer dit uit op de computer met PostgreSQL, als superuser: sudo -u postgres tintavo-klas opzetten</source>
        <translation>Немає з’єднання з PostgreSQL на %1. Виконайте це на комп’ютері з PostgreSQL від імені суперкористувача: sudo -u postgres tintavo-klas opzetten</translation>
    </message>
    <message>
        <source>Dit vraagt een superuser van PostgreSQL: sudo -u postgres tintavo-klas opzetten</source>
        <translation>Для цього потрібен суперкористувач PostgreSQL: sudo -u postgres tintavo-klas opzetten</translation>
    </message>
    <message>
        <source>De rol %1 maken</source>
        <translation>Створення ролі %1</translation>
    </message>
    <message>
        <source>Het wachtwoord kon niet versleuteld worden: %1</source>
        <translation>Не вдалося зашифрувати пароль: %1</translation>
    </message>
    <message>
        <source>Het wachtwoord van %1 zetten</source>
        <translation>Встановлення пароля ролі %1</translation>
    </message>
    <message>
        <source>De database %1 maken</source>
        <translation>Створення бази даних %1</translation>
    </message>
    <message>
        <source>De rechten op de database %1 zetten</source>
        <translation>Встановлення прав на базу даних %1</translation>
    </message>
    <message>
        <source>Het schema public afschermen</source>
        <translation>Закриття схеми public</translation>
    </message>
    <message>
        <source>De tabellen maken</source>
        <translation>Створення таблиць</translation>
    </message>
    <message>
        <source>De rechten van de computers zetten</source>
        <translation>Встановлення прав комп’ютерів</translation>
    </message>
    <message>
        <source>De gedeelde opslag is opgezet in de database &quot;%1&quot; (schemaversie %2).</source>
        <translation>Спільне сховище налаштовано в базі даних «%1» (версія схеми %2).</translation>
    </message>
    <message>
        <source>De database &quot;%1&quot; had de gedeelde opslag al (schemaversie %2): die blijft zoals hij is; het wachtwoord van de computers is opnieuw gezet.</source>
        <translation>База даних «%1» уже мала спільне сховище (версія схеми %2): воно лишається як є; пароль комп’ютерів задано знову.</translation>
    </message>
    <message>
        <source>Plak deze regel op elke computer in het veld &quot;Gedeelde opslag&quot;:</source>
        <translation>Вставте цей рядок на кожному комп’ютері в поле «Спільне сховище»:</translation>
    </message>
    <message>
        <source>Het wachtwoord staat niet in die regel. Zet het op elke computer, als de gebruiker die Tintavo speelt, met:</source>
        <translation>Пароля в цьому рядку немає. Запишіть його на кожному комп’ютері, від імені користувача, який грає в Tintavo, командою:</translation>
    </message>
    <message>
        <source>of zet de regel met het wachtwoord als dienst in pg_service.conf en plak dan &quot;service=NAAM&quot;.</source>
        <translation>або запишіть рядок із паролем як службу в pg_service.conf і тоді вставте «service=НАЗВА».</translation>
    </message>
    <message>
        <source>Kijk het daarna na met: tintavo-klas controleren &quot;%1&quot;</source>
        <translation>Потім перевірте командою: tintavo-klas controleren &quot;%1&quot;</translation>
    </message>
    <message>
        <source>PostgreSQL moet op het netwerk van de school luisteren: zet listen_addresses in postgresql.conf, en laat de computers toe in pg_hba.conf, bijvoorbeeld met</source>
        <translation>PostgreSQL має слухати в мережі школи: задайте listen_addresses у postgresql.conf і допустіть комп’ютери в pg_hba.conf, наприклад рядком</translation>
    </message>
    <message>
        <source>Met sslmode=require in de regel verbindt een computer alleen over TLS.</source>
        <translation>З sslmode=require у рядку комп’ютер з’єднується лише через TLS.</translation>
    </message>
    <message>
        <source>Deze regel noemt een dienst uit pg_service.conf: zet het wachtwoord daar bij die dienst (password=...), of gebruik een regel met host=, port=, dbname= en user=.</source>
        <translation>Цей рядок називає службу з pg_service.conf: запишіть пароль туди, до цієї служби (password=...), або використайте рядок із host=, port=, dbname= і user=.</translation>
    </message>
    <message>
        <source>Er is geen thuismap om ~/.pgpass in te zetten; zet PGPASSFILE.</source>
        <translation>Немає домашньої теки, щоб записати ~/.pgpass; задайте PGPASSFILE.</translation>
    </message>
    <message>
        <source>%1 kon niet geschreven worden: %2</source>
        <translation>Не вдалося записати %1: %2</translation>
    </message>
    <message>
        <source>Het wachtwoord voor %1 op %2:%3 (database %4) staat in %5.</source>
        <translation>Пароль для %1 на %2:%3 (база даних %4) записано в %5.</translation>
    </message>
    <message>
        <source>Verbinding met %1: in orde.</source>
        <translation>З’єднання з %1: гаразд.</translation>
    </message>
    <message>
        <source>Schema: niet in orde. %1</source>
        <translation>Схема: не гаразд. %1</translation>
    </message>
    <message>
        <source>Verbinding: niet in orde. %1</source>
        <translation>З’єднання: не гаразд. %1</translation>
    </message>
    <message>
        <source>Verbinding met %1: in orde, over TLS.</source>
        <translation>З’єднання з %1: гаразд, через TLS.</translation>
    </message>
    <message>
        <source>Verbinding met %1: in orde, zonder TLS (sslmode=require in de regel eist TLS).</source>
        <translation>З’єднання з %1: гаразд, без TLS (sslmode=require у рядку вимагає TLS).</translation>
    </message>
    <message>
        <source>Schemaversie %1: in orde.</source>
        <translation>Версія схеми %1: гаразд.</translation>
    </message>
    <message>
        <source>%1: in orde.</source>
        <translation>%1: гаразд.</translation>
    </message>
    <message>
        <source>%1: niet in orde.</source>
        <translation>%1: не гаразд.</translation>
    </message>
    <message>
        <source>%1: niet in orde. %2</source>
        <translation>%1: не гаразд. %2</translation>
    </message>
    <message>
        <source>Een kind en een antwoord toevoegen, lezen en verwijderen (teruggedraaid)</source>
        <translation>Додавання, читання й видалення дитини та відповіді (зміни скасовано)</translation>
    </message>
    <message>
        <source>Geen eigenaar van het schema of de tabellen</source>
        <translation>Не власник схеми чи таблиць</translation>
    </message>
    <message>
        <source>Geen superuser</source>
        <translation>Не суперкористувач</translation>
    </message>
    <message>
        <source>Kan niets nieuws maken in het schema tintavo</source>
        <translation>Не може нічого створити в схемі tintavo</translation>
    </message>
    <message>
        <source>Deze computer kan de gedeelde opslag gebruiken.</source>
        <translation>Цей комп’ютер може користуватися спільним сховищем.</translation>
    </message>
    <message>
        <source>Niet alles is in orde: kijk na wat hierboven niet in orde is.</source>
        <translation>Не все гаразд: перевірте те, що вище позначено як «не гаразд».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; vraagt één regel voor de gedeelde opslag, tussen aanhalingstekens.</source>
        <translation>«%1» потребує одного рядка для спільного сховища, у лапках.</translation>
    </message>
    <message>
        <source>Onbekende opdracht: %1</source>
        <translation>Невідома команда: %1</translation>
    </message>
    <message>
        <source>%1 vraagt een waarde.</source>
        <translation>%1 потребує значення.</translation>
    </message>
    <message>
        <source>--poort vraagt een getal van 1 tot 65535.</source>
        <translation>--poort потребує числа від 1 до 65535.</translation>
    </message>
    <message>
        <source>Onbekende of lege optie: %1</source>
        <translation>Невідомий або порожній параметр: %1</translation>
    </message>
</context>
<context>
    <name>Kleur</name>
    <message>
        <source>Wit</source>
        <translation>Білий</translation>
    </message>
    <message>
        <source>Zwart</source>
        <translation>Чорний</translation>
    </message>
    <message>
        <source>Donker grijs</source>
        <translation>Темно-сірий</translation>
    </message>
    <message>
        <source>Grijs</source>
        <translation>Сірий</translation>
    </message>
    <message>
        <source>Licht grijs</source>
        <translation>Світло-сірий</translation>
    </message>
    <message>
        <source>Donker rood</source>
        <translation>Темно-червоний</translation>
    </message>
    <message>
        <source>Rood</source>
        <translation>Червоний</translation>
    </message>
    <message>
        <source>Licht rood</source>
        <translation>Світло-червоний</translation>
    </message>
    <message>
        <source>Donker groen</source>
        <translation>Темно-зелений</translation>
    </message>
    <message>
        <source>Groen</source>
        <translation>Зелений</translation>
    </message>
    <message>
        <source>Licht groen</source>
        <translation>Світло-зелений</translation>
    </message>
    <message>
        <source>Donker blauw</source>
        <translation>Темно-синій</translation>
    </message>
    <message>
        <source>Blauw</source>
        <translation>Синій</translation>
    </message>
    <message>
        <source>Licht blauw</source>
        <translation>Блакитний</translation>
    </message>
    <message>
        <source>Donker geel</source>
        <translation>Темно-жовтий</translation>
    </message>
    <message>
        <source>Geel</source>
        <translation>Жовтий</translation>
    </message>
    <message>
        <source>Licht geel</source>
        <translation>Світло-жовтий</translation>
    </message>
    <message>
        <source>Donker bruin</source>
        <translation>Темно-коричневий</translation>
    </message>
    <message>
        <source>Bruin</source>
        <translation>Коричневий</translation>
    </message>
    <message>
        <source>Licht bruin</source>
        <translation>Світло-коричневий</translation>
    </message>
    <message>
        <source>Donker paars</source>
        <translation>Темно-фіолетовий</translation>
    </message>
    <message>
        <source>Paars</source>
        <translation>Фіолетовий</translation>
    </message>
    <message>
        <source>Licht paars</source>
        <translation>Світло-фіолетовий</translation>
    </message>
    <message>
        <source>Donker oranje</source>
        <translation>Темно-помаранчевий</translation>
    </message>
    <message>
        <source>Oranje</source>
        <translation>Помаранчевий</translation>
    </message>
    <message>
        <source>Licht oranje</source>
        <translation>Світло-помаранчевий</translation>
    </message>
</context>
<context>
    <name>Modus</name>
    <message>
        <source>Luisteren</source>
        <translation>Слухати</translation>
    </message>
    <message>
        <source>Aanwijzen</source>
        <translation>Показати</translation>
    </message>
    <message>
        <source>Oefening 1</source>
        <translation>Вправа 1</translation>
    </message>
    <message>
        <source>Oefening 2</source>
        <translation>Вправа 2</translation>
    </message>
</context>
<context>
    <name>Opslag</name>
    <message>
        <source>Een ander programma houdt het bestand met de antwoorden bezet; de antwoorden wachten tot het vrij is.</source>
        <translation>Файл із відповідями зайняла інша програма; відповіді чекають, доки він звільниться.</translation>
    </message>
    <message>
        <source>De antwoorden kunnen nu niet bewaard worden, want de schijf is vol. Ze wachten tot er weer ruimte is; spelen gaat gewoon door.</source>
        <translation>Зараз відповіді не можна зберегти, бо диск заповнений. Вони чекають, доки знову з’явиться місце; гра триває як звичайно.</translation>
    </message>
    <message>
        <source>De antwoorden kunnen nu niet in het bestand geschreven worden; Tintavo probeert het steeds opnieuw.</source>
        <translation>Зараз відповіді не вдається записати у файл; Tintavo пробує знову і знову.</translation>
    </message>
    <message>
        <source>Het bestand met de antwoorden komt van een nieuwere Tintavo. Het is apart gezet als &quot;%1&quot;; de antwoorden worden vanaf nu in een nieuw bestand bewaard.</source>
        <translation>Файл із відповідями створила новіша версія Tintavo. Його збережено окремо як «%1»; відтепер відповіді зберігаються в новому файлі.</translation>
    </message>
    <message>
        <source>Het bestand met de antwoorden was beschadigd. Het is apart gezet als &quot;%1&quot;; de antwoorden worden vanaf nu in een nieuw bestand bewaard.</source>
        <translation>Файл із відповідями був пошкоджений. Його збережено окремо як «%1»; відтепер відповіді зберігаються в новому файлі.</translation>
    </message>
    <message>
        <source>De antwoorden worden niet bewaard: Tintavo kan niet schrijven in de map &quot;%1&quot;. Spelen gaat gewoon door.</source>
        <translation>Відповіді не зберігаються: Tintavo не може записувати в теку «%1». Гра триває як звичайно.</translation>
    </message>
    <message numerus="yes">
        <source>%n antwoorden wachten nog om bewaard te worden.</source>
        <translation>
            <numerusform>%n відповідь ще чекає на збереження.</numerusform>
            <numerusform>%n відповіді ще чекають на збереження.</numerusform>
            <numerusform>%n відповідей ще чекають на збереження.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Er konden niet meer antwoorden wachten: %n antwoorden zijn niet bewaard.</source>
        <translation>
            <numerusform>Черга відповідей переповнилася: %n відповідь не збережено.</numerusform>
            <numerusform>Черга відповідей переповнилася: %n відповіді не збережено.</numerusform>
            <numerusform>Черга відповідей переповнилася: %n відповідей не збережено.</numerusform>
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
        <translation>Натисніть на колір і послухайте.</translation>
    </message>
    <message>
        <source>Wijs de juiste kleur aan.</source>
        <translation>Покажіть потрібний колір.</translation>
    </message>
    <message>
        <source>Wijs de &apos;zelfde&apos; kleuren aan.</source>
        <translation>Покажіть «однакові» кольори.</translation>
    </message>
</context>
<context>
    <name>Voortgang</name>
    <message>
        <source>%1 gekozen voor %2: %3x</source>
        <translation>%1 замість %2: %3×</translation>
    </message>
</context>
<context>
    <name>kleuren</name>
    <message>
        <source>Tintavo kon niet gestart worden.

Er is gezocht naar het programma &quot;tintavo&quot; in deze mappen:
</source>
        <translation>Не вдалося запустити Tintavo.

Програму «tintavo» шукали в таких теках:
</translation>
    </message>
    <message>
        <source>

Installeer Tintavo opnieuw, of zet de map met &quot;tintavo&quot; in het zoekpad (PATH).</source>
        <translation>

Встановіть Tintavo заново або додайте теку з «tintavo» до шляху пошуку (PATH).</translation>
    </message>
</context>
<context>
    <name>setup</name>
    <message>
        <source>Tintavo nu starten?</source>
        <translation>Запустити Tintavo?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>Neen</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>De file %1 is niet gevonden</source>
        <translation>Файл %1 не знайдено</translation>
    </message>
    <message>
        <source>Tintavo kon niet op het bureaublad gezet worden.</source>
        <translation>Не вдалося розмістити Tintavo на робочому столі.</translation>
    </message>
</context>
<context>
    <name>tintavo::Groepspaneel</name>
    <message>
        <source>%1 kent %2.</source>
        <translation>%1 знає %2.</translation>
    </message>
    <message>
        <source>%1 kent %2 nog niet zeker.</source>
        <translation>%1 ще невпевнено знає %2.</translation>
    </message>
    <message>
        <source>%1 is %2 nog niet gevraagd.</source>
        <translation>%1 ще не питали про %2.</translation>
    </message>
    <message>
        <source>Wat kent de groep?</source>
        <translation>Що знає група?</translation>
    </message>
    <message>
        <source>Terug</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Terug naar het overzicht van één kind</source>
        <translation>Назад до огляду однієї дитини</translation>
    </message>
    <message>
        <source>Op naam</source>
        <translation>За ім’ям</translation>
    </message>
    <message>
        <source>Op aantal bekend</source>
        <translation>За відомими кольорами</translation>
    </message>
    <message>
        <source>Exporteren</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>De tabel van de groep bewaren als CSV-bestand</source>
        <translation>Зберегти таблицю групи у файл CSV</translation>
    </message>
    <message>
        <source>De antwoorden worden gelezen.</source>
        <translation>Відповіді завантажуються.</translation>
    </message>
    <message>
        <source>✓ groen: kent de kleur (de laatste 3 vragen goed).   ? oranje: nog niet zeker.   – grijs: nog niet gevraagd.   Klik op een rij voor het overzicht van dat kind.</source>
        <translation>✓ зелений: знає колір (останні 3 рази правильно).   ? помаранчевий: ще невпевнено.   – сірий: ще не питали.   Клацніть рядок, щоб побачити огляд цієї дитини.</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Дитина</translation>
    </message>
    <message>
        <source>7 dagen</source>
        <translation>7 днів</translation>
    </message>
    <message>
        <source>Antwoorden in de laatste 7 dagen</source>
        <translation>Відповіді за останні 7 днів</translation>
    </message>
    <message>
        <source>Bekend</source>
        <translation>Знає</translation>
    </message>
    <message>
        <source>Aantal kleuren dat het kind kent</source>
        <translation>Скільки кольорів знає дитина</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n antwoorden in de laatste 7 dagen.</source>
        <translation>
            <numerusform>%1: %n відповідь за останні 7 днів.</numerusform>
            <numerusform>%1: %n відповіді за останні 7 днів.</numerusform>
            <numerusform>%1: %n відповідей за останні 7 днів.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 kent %n kleuren.</source>
        <translation>
            <numerusform>%1 знає %n колір.</numerusform>
            <numerusform>%1 знає %n кольори.</numerusform>
            <numerusform>%1 знає %n кольорів.</numerusform>
        </translation>
    </message>
    <message>
        <source>De groep exporteren</source>
        <translation>Експорт групи</translation>
    </message>
    <message>
        <source>CSV-bestand (*.csv)</source>
        <translation>Файл CSV (*.csv)</translation>
    </message>
    <message>
        <source>De tabel van de groep staat in &quot;%1&quot;.</source>
        <translation>Таблиця групи у файлі «%1».</translation>
    </message>
    <message>
        <source>Het bestand &quot;%1&quot; kon niet worden geschreven.</source>
        <translation>Не вдалося записати файл «%1».</translation>
    </message>
</context>
<context>
    <name>tintavo::Kindkeuze</name>
    <message>
        <source>Wie speelt er?</source>
        <translation>Хто грає?</translation>
    </message>
</context>
<context>
    <name>tintavo::Kindslot</name>
    <message>
        <source>Volwassene: houd STOP 2 seconden vast, tik dan 1, 2, 3, 4</source>
        <translation>Для дорослих: утримуйте СТОП 2 секунди, потім торкніться 1, 2, 3, 4</translation>
    </message>
</context>
<context>
    <name>tintavo::StemVenster</name>
    <message>
        <source>Niets gehoord. Probeer opnieuw.</source>
        <translation>Нічого не чути. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Kan niet schrijven in de map %1.</source>
        <translation>Не вдається записувати в теку %1.</translation>
    </message>
    <message>
        <source>De schijf is vol: de opname is niet bewaard in de map %1.</source>
        <translation>Диск заповнений: запис не збережено в теці %1.</translation>
    </message>
    <message>
        <source>Kan de opname niet bewaren in de map %1.</source>
        <translation>Не вдалося зберегти запис у теці %1.</translation>
    </message>
    <message>
        <source>Te luid opgenomen; iets verder van de microfoon.</source>
        <translation>Запис надто гучний; відсуньтеся трохи далі від мікрофона.</translation>
    </message>
    <message>
        <source>%1 is opgenomen.</source>
        <translation>«%1» записано.</translation>
    </message>
    <message>
        <source>eigen stem</source>
        <translation>власний голос</translation>
    </message>
    <message>
        <source>ingebouwde stem</source>
        <translation>вбудований голос</translation>
    </message>
    <message>
        <source>Geen microfoon gevonden.</source>
        <translation>Мікрофон не знайдено.</translation>
    </message>
    <message>
        <source>De microfoon is weggevallen. Probeer opnieuw.</source>
        <translation>Мікрофон від’єднався. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Kan %1 niet wissen.</source>
        <translation>Не вдалося видалити %1.</translation>
    </message>
    <message>
        <source>%1: weer de ingebouwde stem.</source>
        <translation>«%1»: знову вбудований голос.</translation>
    </message>
    <message>
        <source>Tintavo: eigen stem</source>
        <translation>Tintavo: власний голос</translation>
    </message>
    <message>
        <source>Spreek de namen zelf in: een kind leert het best van een stem die het kent. Druk op Opnemen, zeg de naam, en wacht even: de opname stopt vanzelf.</source>
        <translation>Начитайте назви самі: дитина найкраще вчиться з голосу, який знає. Натисніть «Записати», скажіть назву й трохи зачекайте: запис зупиниться сам.</translation>
    </message>
    <message>
        <source>Afspelen</source>
        <translation>Відтворити</translation>
    </message>
    <message>
        <source>Standaard</source>
        <translation>Стандартний</translation>
    </message>
    <message>
        <source>Wist de eigen opname: dan klinkt weer de ingebouwde stem</source>
        <translation>Видаляє власний запис: знову звучатиме вбудований голос</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>Nee</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Opnemen</source>
        <translation>Записати</translation>
    </message>
    <message>
        <source>De eigen opname van %1 wissen? Dan klinkt weer de ingebouwde stem.</source>
        <translation>Видалити власний запис «%1»? Тоді знову звучатиме вбудований голос.</translation>
    </message>
</context>
<context>
    <name>tintavo::TForm1</name>
    <message>
        <source>Gewone kleuren</source>
        <translation>Звичайні кольори</translation>
    </message>
    <message>
        <source>Lichte kleuren</source>
        <translation>Світлі кольори</translation>
    </message>
    <message>
        <source>Donkere kleuren</source>
        <translation>Темні кольори</translation>
    </message>
    <message>
        <source>Leerproces 1 (Klik op een kleur en luister /lees hoe de kleur noemt)</source>
        <translation>Навчання 1 (натисніть на колір і послухайте або прочитайте, як він називається)</translation>
    </message>
    <message>
        <source>Leerproces 2 (Luister/lees de kleurnaam en duid de genoemde kleur aan)</source>
        <translation>Навчання 2 (послухайте або прочитайте назву кольору й покажіть цей колір)</translation>
    </message>
    <message>
        <source>Oefening 1 (Zelfde actie als leerproces 2, met dit verschil dat de kleuren willekeurig door elkaar staan)</source>
        <translation>Вправа 1 (те саме, що й навчання 2, але кольори перемішані навмання)</translation>
    </message>
    <message>
        <source>Oefening 2 (Wijs de &apos;zelfde&apos; kleuren aan)</source>
        <translation>Вправа 2 (покажіть «однакові» кольори)</translation>
    </message>
    <message>
        <source>Klik hier voor de volgende opdracht</source>
        <translation>Натисніть тут, щоб отримати наступне завдання</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Написати нам</translation>
    </message>
    <message>
        <source>Opties kleuren</source>
        <translation>Вибір кольорів</translation>
    </message>
    <message>
        <source>Instellingen voor het aantal te gebruiken kleuren  tijdens het leerproces</source>
        <translation>Які кольори використовувати під час навчання</translation>
    </message>
    <message>
        <source>Geen Geluid</source>
        <translation>Без звуку</translation>
    </message>
    <message>
        <source>Geluid aan</source>
        <translation>Звук увімкнено</translation>
    </message>
    <message>
        <source>Geluid</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Geluid uit</source>
        <translation>Звук вимкнено</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>СТОП</translation>
    </message>
    <message>
        <source>Programma afsluiten</source>
        <translation>Закрити програму</translation>
    </message>
    <message>
        <source>Kindslot</source>
        <translation>Дитячий замок</translation>
    </message>
    <message>
        <source>Knoppen voor volwassenen werken pas na 2 seconden vasthouden</source>
        <translation>Кнопки для дорослих спрацьовують лише після утримання протягом 2 секунд</translation>
    </message>
    <message>
        <source>Voortgang</source>
        <translation>Успіхи</translation>
    </message>
    <message>
        <source>Wat kent het kind? Antwoorden, kinderen en instellingen</source>
        <translation>Що знає дитина? Відповіді, діти й налаштування</translation>
    </message>
    <message>
        <source>Taal</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>De taal van alles wat een volwassene leest; de kleuren blijven Nederlands</source>
        <translation>Мова всіх текстів для дорослих; кольори залишаються нідерландською</translation>
    </message>
    <message>
        <source>Vertaling tonen</source>
        <translation>Переклад</translation>
    </message>
    <message>
        <source>Onder de Nederlandse naam van een kleur die naam in uw taal</source>
        <translation>Під нідерландською назвою кольору — його назва вашою мовою</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Klik hier</source>
        <translation>Натисніть тут</translation>
    </message>
    <message>
        <source>Vul uw emailadres in. U krijgt een kopie in uw mailbox.</source>
        <translation>Введіть свою електронну адресу. Копію листа ви отримаєте на свою пошту.</translation>
    </message>
    <message>
        <source>Verzenden</source>
        <translation>Надіслати</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>tintavo::Toepassing</name>
    <message>
        <source>Er is een onverwachte fout opgetreden.</source>
        <translation>Сталася неочікувана помилка.</translation>
    </message>
</context>
<context>
    <name>tintavo::Voortgangpaneel</name>
    <message>
        <source>%1: nog niet gevraagd.</source>
        <translation>%1: ще не питали.</translation>
    </message>
    <message>
        <source>kent de kleur</source>
        <translation>знає колір</translation>
    </message>
    <message>
        <source>nog niet zeker</source>
        <translation>ще невпевнено</translation>
    </message>
    <message>
        <source>%1: %2. Laatste 7 dagen %3 van %4 goed, in totaal %5 van %6 goed.</source>
        <translation>%1: %2. За останні 7 днів правильно %3 з %4, усього правильно %5 з %6.</translation>
    </message>
    <message>
        <source>7 d: %1/%2</source>
        <translation>7 д: %1/%2</translation>
    </message>
    <message>
        <source>Een naam heeft ten hoogste %1 tekens; deze heeft er %2.</source>
        <translation>Ім’я може мати щонайбільше %1 символів; у цьому їх %2.</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Дитина:</translation>
    </message>
    <message>
        <source>Laat spelen</source>
        <translation>Нехай грає</translation>
    </message>
    <message>
        <source>Verwijderen</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Naam</source>
        <translation>Ім’я</translation>
    </message>
    <message>
        <source>Nieuw kind</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Naam wijzigen</source>
        <translation>Змінити ім’я</translation>
    </message>
    <message>
        <source>Antwoorden bijhouden</source>
        <translation>Записувати відповіді</translation>
    </message>
    <message>
        <source>Moeilijke kleuren vaker</source>
        <translation>Важкі кольори частіше</translation>
    </message>
    <message>
        <source>Bij Aanwijzen en Oefening 1 komen kleuren die het kind de laatste keren fout had vaker terug.</source>
        <translation>У режимах «Показати» і «Вправа 1» частіше з’являються кольори, у яких дитина останнім часом помилялася.</translation>
    </message>
    <message>
        <source>De antwoorden worden gelezen.</source>
        <translation>Відповіді завантажуються.</translation>
    </message>
    <message>
        <source>Groen: kent de kleur (de laatste 3 vragen goed).   Oranje: nog niet zeker.   Grijs: nog niet gevraagd.</source>
        <translation>Зелений: знає колір (останні 3 рази правильно).   Помаранчевий: ще невпевнено.   Сірий: ще не питали.</translation>
    </message>
    <message>
        <source>Exporteren</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>Alle antwoorden van dit kind bewaren als CSV-bestand</source>
        <translation>Зберегти всі відповіді цієї дитини у файл CSV</translation>
    </message>
    <message>
        <source>Alles vergeten</source>
        <translation>Забути все</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>Nee</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Typ eerst een naam die nog niet gebruikt wordt.</source>
        <translation>Спочатку введіть ім’я, якого ще немає в списку.</translation>
    </message>
    <message>
        <source>Typ eerst de nieuwe naam, een die nog niet gebruikt wordt.</source>
        <translation>Спочатку введіть нове ім’я, якого ще немає в списку.</translation>
    </message>
    <message>
        <source>%1 verwijderen, met alle antwoorden?</source>
        <translation>Видалити дитину %1 разом з усіма відповідями?</translation>
    </message>
    <message>
        <source>Alle antwoorden van %1 vergeten?</source>
        <translation>Забути всі відповіді дитини %1?</translation>
    </message>
    <message>
        <source>Antwoorden exporteren</source>
        <translation>Експорт відповідей</translation>
    </message>
    <message>
        <source>CSV-bestand (*.csv)</source>
        <translation>Файл CSV (*.csv)</translation>
    </message>
    <message>
        <source>Wat kent %1?</source>
        <translation>Що знає %1?</translation>
    </message>
    <message>
        <source>Nu speelt: %1</source>
        <translation>Зараз грає: %1</translation>
    </message>
    <message>
        <source>Vaak verwisseld</source>
        <translation>Часто плутає</translation>
    </message>
    <message>
        <source>Nog niets verwisseld.</source>
        <translation>Поки нічого не плутає.</translation>
    </message>
    <message>
        <source>Gespeelde dagen</source>
        <translation>Дні гри</translation>
    </message>
    <message>
        <source>%1: %2 goed, %3 fout</source>
        <translation>%1: правильно %2, помилок %3</translation>
    </message>
    <message numerus="yes">
        <source>en nog %n dagen eerder</source>
        <translation>
            <numerusform>і ще %n день раніше</numerusform>
            <numerusform>і ще %n дні раніше</numerusform>
            <numerusform>і ще %n днів раніше</numerusform>
        </translation>
    </message>
    <message>
        <source>Nog niet gespeeld.</source>
        <translation>Ще не грали.</translation>
    </message>
    <message>
        <source>De antwoorden van %1 staan in &quot;%2&quot;.</source>
        <translation>Відповіді дитини %1 збережено у файлі «%2».</translation>
    </message>
    <message>
        <source>Het bestand &quot;%1&quot; kon niet worden geschreven.</source>
        <translation>Не вдалося записати файл «%1».</translation>
    </message>
    <message>
        <source>Plaatje</source>
        <translation>Картинка</translation>
    </message>
    <message>
        <source>Groep inlezen</source>
        <translation>Імпорт групи</translation>
    </message>
    <message>
        <source>Namen van kinderen toevoegen uit een tekst- of CSV-bestand</source>
        <translation>Додати імена дітей із текстового файлу або файлу CSV</translation>
    </message>
    <message>
        <source>Wat kent de groep?</source>
        <translation>Що знає група?</translation>
    </message>
    <message>
        <source>Toevoegen</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Lijst met namen (*.txt *.csv);;Alle bestanden (*)</source>
        <translation>Список імен (*.txt *.csv);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Het bestand &quot;%1&quot; kon niet worden gelezen; er is niemand toegevoegd.</source>
        <translation>Не вдалося прочитати файл «%1»; нікого не додано.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is te groot voor een lijst met namen; er is niemand toegevoegd.</source>
        <translation>«%1» завеликий для списку імен; нікого не додано.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is geen tekst in UTF-8; er is niemand toegevoegd.</source>
        <translation>«%1» — не текст у UTF-8; нікого не додано.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; heeft meer dan 10.000 regels; er is niemand toegevoegd.</source>
        <translation>«%1» має понад 10 000 рядків; нікого не додано.</translation>
    </message>
    <message>
        <source>Een groep heeft ten hoogste %1 kinderen. De lijst heeft %2 nieuwe namen en er kunnen er nog %3 bij; er is niemand toegevoegd.</source>
        <translation>У групі щонайбільше %1 дітей. У списку нових імен: %2, а додати можна ще %3; нікого не додано.</translation>
    </message>
    <message numerus="yes">
        <source>Nieuw: %n</source>
        <translation>
            <numerusform>Нові: %n</numerusform>
            <numerusform>Нові: %n</numerusform>
            <numerusform>Нові: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Al in de groep, blijven zoals ze zijn: %n</source>
        <translation>
            <numerusform>Уже в групі, залишаються як є: %n</numerusform>
            <numerusform>Уже в групі, залишаються як є: %n</numerusform>
            <numerusform>Уже в групі, залишаються як є: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Niet gebruikt: %n</source>
        <translation>
            <numerusform>Не використано: %n</numerusform>
            <numerusform>Не використано: %n</numerusform>
            <numerusform>Не використано: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Regel %1: %2</source>
        <translation>Рядок %1: %2</translation>
    </message>
    <message>
        <source>geen naam</source>
        <translation>не ім’я</translation>
    </message>
    <message>
        <source>Er staan geen nieuwe namen in &quot;%1&quot;.</source>
        <translation>У «%1» немає нових імен.</translation>
    </message>
    <message>
        <source>Uit &quot;%1&quot; komen erbij:</source>
        <translation>З «%1» буде додано:</translation>
    </message>
    <message>
        <source>Er is niemand toegevoegd.</source>
        <translation>Нікого не додано.</translation>
    </message>
    <message numerus="yes">
        <source>%n kinderen toegevoegd.</source>
        <translation>
            <numerusform>Додано %n дитину.</numerusform>
            <numerusform>Додано %n дитини.</numerusform>
            <numerusform>Додано %n дітей.</numerusform>
        </translation>
    </message>
    <message>
        <source>Een groep heeft ten hoogste %1 kinderen; verwijder er eerst een.</source>
        <translation>У групі може бути щонайбільше %1 дітей; спершу видаліть одну дитину.</translation>
    </message>
    <message>
        <source>Gedeelde opslag</source>
        <translation>Спільне сховище</translation>
    </message>
    <message>
        <source>De antwoorden van alle computers van een school samen bewaren</source>
        <translation>Зберігати відповіді з усіх комп’ютерів школи разом</translation>
    </message>
    <message>
        <source>Met een gedeelde opslag bewaren alle computers van een school de antwoorden en de groep samen, in een PostgreSQL-database. Elke computer bewaart elk antwoord eerst zelf en stuurt het daarna door; zonder netwerk wachten de antwoorden hier.

Plak hieronder de regel die &quot;tintavo-klas opzetten&quot; gaf. Het wachtwoord staat niet in die regel: zet het op deze computer met &quot;tintavo-klas wachtwoord&quot;. Laat het veld leeg om de antwoorden alleen op deze computer te bewaren.</source>
        <translation>Зі спільним сховищем усі комп’ютери школи зберігають відповіді та групу разом, у базі даних PostgreSQL. Кожен комп’ютер спершу сам зберігає кожну відповідь, а потім пересилає її далі; без мережі відповіді чекають тут.

Вставте нижче рядок, який показала команда «tintavo-klas opzetten». Пароля в цьому рядку немає: запишіть його на цьому комп’ютері командою «tintavo-klas wachtwoord». Залиште поле порожнім, щоб зберігати відповіді лише на цьому комп’ютері.</translation>
    </message>
    <message>
        <source>Gedeelde opslag:</source>
        <translation>Спільне сховище:</translation>
    </message>
    <message>
        <source>host=server dbname=tintavo user=tintavo_computer</source>
        <translation>host=server dbname=tintavo user=tintavo_computer</translation>
    </message>
    <message>
        <source>Bewaren</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Er is geen gedeelde opslag: de antwoorden worden alleen op deze computer bewaard.</source>
        <translation>Спільного сховища немає: відповіді зберігаються лише на цьому комп’ютері.</translation>
    </message>
    <message>
        <source>De gedeelde opslag is bereikt: hier staan de antwoorden van alle computers.</source>
        <translation>Спільне сховище доступне: тут відповіді з усіх комп’ютерів.</translation>
    </message>
    <message>
        <source>Tintavo maakt verbinding met de gedeelde opslag.</source>
        <translation>Tintavo з’єднується зі спільним сховищем.</translation>
    </message>
</context>
</TS>
