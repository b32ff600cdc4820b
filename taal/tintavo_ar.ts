<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="nl">
<context>
    <name>Contact</name>
    <message>
        <source>Er is een verzendingsfout opgetreden (Niet online? Fout emailadres?)</source>
        <translation>حدث خطأ أثناء الإرسال (هل الجهاز غير متصل بالإنترنت؟ هل عنوان البريد الإلكتروني خاطئ؟)</translation>
    </message>
    <message>
        <source>U heeft volgend bericht verzonden vanuit het programma &lt;Tintavo&gt; :</source>
        <translation>لقد أرسلت الرسالة التالية من برنامج &lt;Tintavo&gt;:</translation>
    </message>
    <message>
        <source>Vriendelijke groeten,</source>
        <translation>مع أطيب التحيات،</translation>
    </message>
    <message>
        <source>Automatisch antwoord</source>
        <translation>رد تلقائي</translation>
    </message>
    <message>
        <source>Uw bericht is verzonden, maar de kopie naar %1 kon niet worden afgeleverd.</source>
        <translation>أُرسلت رسالتك، لكن تعذّر تسليم النسخة إلى %1.</translation>
    </message>
    <message>
        <source>Uw Bericht</source>
        <translation>رسالتك</translation>
    </message>
    <message>
        <source>EMailAdres</source>
        <translation>عنوان البريد الإلكتروني</translation>
    </message>
</context>
<context>
    <name>Gedeeld</name>
    <message>
        <source>De regel voor de gedeelde opslag is niet te lezen: %1</source>
        <translation>تعذّرت قراءة سطر السجل المشترك: %1</translation>
    </message>
    <message>
        <source>Een wachtwoord hoort niet in deze regel. Tintavo leest het uit ~/.pgpass; zet het daar met &quot;tintavo-klas wachtwoord&quot;.</source>
        <translation>لا مكان لكلمة المرور في هذا السطر. يقرؤها Tintavo من ~/.pgpass؛ ضعها هناك بالأمر «tintavo-klas wachtwoord».</translation>
    </message>
    <message>
        <source>Er is geen wachtwoord voor de gedeelde opslag op %1 gevonden. Zet het in ~/.pgpass met &quot;tintavo-klas wachtwoord&quot;.</source>
        <translation>لم يُعثر على كلمة مرور للسجل المشترك على %1. ضعها في ~/.pgpass بالأمر «tintavo-klas wachtwoord».</translation>
    </message>
    <message>
        <source>De server van de gedeelde opslag op %1 weigert het wachtwoord. Zet het juiste in ~/.pgpass met &quot;tintavo-klas wachtwoord&quot;.</source>
        <translation>خادم السجل المشترك على %1 يرفض كلمة المرور. ضع كلمة المرور الصحيحة في ~/.pgpass بالأمر «tintavo-klas wachtwoord».</translation>
    </message>
    <message>
        <source>De server &quot;%1&quot; van de gedeelde opslag is niet gevonden. Kijk de naam na in &quot;Gedeelde opslag&quot;.</source>
        <translation>لم يُعثر على خادم السجل المشترك &quot;%1&quot;. تحقّق من الاسم في حقل «السجل المشترك».</translation>
    </message>
    <message>
        <source>De server van de gedeelde opslag op %1 antwoordt niet.</source>
        <translation>خادم السجل المشترك على %1 لا يجيب.</translation>
    </message>
    <message>
        <source>De server van de gedeelde opslag op %1 laat deze computer niet toe: %2</source>
        <translation>خادم السجل المشترك على %1 لا يسمح لهذا الحاسوب بالدخول: %2</translation>
    </message>
    <message>
        <source>De gedeelde opslag op %1 gaf een fout: %2</source>
        <translation>أعاد السجل المشترك على %1 خطأً: %2</translation>
    </message>
    <message>
        <source>De database van de gedeelde opslag op %1 is nog niet opgezet: voer daar &quot;tintavo-klas opzetten&quot; uit.</source>
        <translation>قاعدة بيانات السجل المشترك على %1 لم تُعدّ بعد: شغّل هناك «tintavo-klas opzetten».</translation>
    </message>
    <message>
        <source>De gedeelde opslag op %1 heeft schemaversie %2; deze Tintavo kent versie %3. Er wordt niets naar geschreven: werk Tintavo of de gedeelde opslag bij.</source>
        <translation>نسخة مخطط السجل المشترك على %1 هي %2، أما Tintavo هذا فيعرف النسخة %3. لن يُكتب فيه شيء: حدّث Tintavo أو السجل المشترك.</translation>
    </message>
    <message>
        <source>De gedeelde opslag is sinds %1 niet bereikt. %2 Spelen gaat gewoon door: de antwoorden wachten op deze computer, en wat hier staat, komt alleen van deze computer.</source>
        <translation>تعذّر الوصول إلى السجل المشترك منذ %1. %2 اللعب يستمر كالمعتاد: تنتظر الإجابات على هذا الحاسوب، وما يظهر هنا يأتي من هذا الحاسوب وحده.</translation>
    </message>
    <message numerus="yes">
        <source>%n antwoorden wachten om naar de gedeelde opslag te gaan.</source>
        <translation>
            <numerusform>الإجابات التي تنتظر الإرسال إلى السجل المشترك: %n.</numerusform>
            <numerusform>الإجابات التي تنتظر الإرسال إلى السجل المشترك: %n.</numerusform>
            <numerusform>الإجابات التي تنتظر الإرسال إلى السجل المشترك: %n.</numerusform>
            <numerusform>%n إجابات تنتظر الإرسال إلى السجل المشترك.</numerusform>
            <numerusform>%n إجابة تنتظر الإرسال إلى السجل المشترك.</numerusform>
            <numerusform>%n إجابة تنتظر الإرسال إلى السجل المشترك.</numerusform>
        </translation>
    </message>
    <message>
        <source>De verbinding met de gedeelde opslag op %1 is verbroken.</source>
        <translation>انقطع الاتصال بالسجل المشترك على %1.</translation>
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

هذا البرنامج مخصّص للأطفال الصغار، وكذلك لمن يتكلّمون لغات أخرى، ليتعلّموا أسماء الألوان.

الصوت مُشغَّل في البداية، فتُسمع أسماء الألوان والأصوات الأخرى. إذا كان الصوت مزعجًا (بحسب المكان الذي يتمرّن فيه الطفل)، يمكنك إيقافه بزر الصوت في شريط القوائم في الأعلى.

في البرنامج أيضًا صفحات مساعدة تشرح كل جزء منه، يمكنك فتحها بزر المساعدة (علامة الاستفهام) في شريط القوائم.

إذا أردت أن تكتب لنا رأيك في هذا البرنامج، اضغط الزر (رجل يعتمر قبعة) في أقصى يمين شريط القوائم.

نتمنى لكم وقتًا ممتعًا في التمرين!</translation>
    </message>
    <message>
        <source>Ontwerper/programmeur : %1.</source>
        <translation>التصميم والبرمجة: %1.</translation>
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
        <translation>أشِر

هذا أول اختبار لمعرفة هل تعرف الألوان جيدًا.

الألوان هنا، كما في «استمع»، مرتّبة بحسب اللون:
- الصف الأول فيه الألوان «العادية» (إذا كان «ألوان عادية» محدّدًا في «خيارات الألوان»).
- الصف الثاني فيه الألوان «الغامقة» (إذا كان «ألوان غامقة» محدّدًا في «خيارات الألوان»).
- الصف الثالث فيه الألوان «الفاتحة» (إذا كان «ألوان فاتحة» محدّدًا في «خيارات الألوان»).

في كل مرة تضغط فيها على الزر الكبير الذي عليه علامة استفهام، تسمع أو تقرأ اسم اللون الذي عليك أن تشير إليه.

وجهٌ مبتسم أو حزين مع صوت مناسب يخبرانك هل كانت الإجابة صحيحة أم خاطئة.</translation>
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
        <translation>تمرين 1

هذا التمرين يشبه في الحقيقة تمرين «أشِر».

لكن الألوان هنا ليست مرتّبة بحسب اللون كما في «أشِر»، بل مختلطة بترتيب عشوائي. وفي هذا التمرين تشارك «كل الألوان»!

في كل مرة تضغط فيها على الزر الكبير الذي عليه علامة استفهام، تسمع أو تقرأ اسم اللون الذي عليك أن تشير إليه.

وجهٌ مبتسم أو حزين مع صوت مناسب يخبرانك هل كانت الإجابة صحيحة أم خاطئة.</translation>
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
        <translation>تمرين 2

في هذا التمرين، المطلوب أن تشير إلى كل الأشكال الصغيرة «التي لها اللون نفسه».

كلما أشرت إلى شكل، ترى وجهًا مبتسمًا أو حزينًا وتسمع صوتًا مناسبًا.

- إذا كان اختيارك صحيحًا، تظهر نجمة صغيرة على الشكل.
- إذا كان اختيارك خاطئًا، تفقد كل الأشكال التي اخترتها بشكل صحيح نجومها.
- عندما تشير إلى «كل» الأشكال التي لها اللون الصحيح، تسمع صوتًا مناسبًا ويظهر تمرين جديد تلقائيًا.</translation>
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
        <translation>خيارات الألوان

هنا تختار الألوان التي تريد استعمالها أثناء التعلّم (الزرّان «استمع» و«أشِر»).

ننصح المبتدئين بإلغاء تحديد «ألوان فاتحة» و«ألوان غامقة»، لأن هذا البرنامج يفرّق بين الألوان العادية والألوان الغامقة والألوان الفاتحة، وقد يسبّب ذلك التباسًا.

مثال: «أزرق» (Blauw) ليس «أزرق غامق» (Donker blauw)، وليس «أزرق فاتح» (Licht blauw).
إذا طلب البرنامج أن تشير إلى الأزرق وأشرت إلى الأزرق الغامق (وهو في الحقيقة أزرق أيضًا)، يُحسب ذلك خطأ. وكذلك إذا طُلب منك أن تشير إلى الأزرق الغامق وأشرت إلى «الأزرق».

قفل الأطفال: عندها لا تعمل أزرار الكبار إلا بعد الضغط عليها مطوّلًا لمدة ثانيتين ثم لمس 1 و2 و3 و4. لفتح القفل، أزِل العلامة من «قفل الأطفال».</translation>
    </message>
</context>
<context>
    <name>Klas</name>
    <message>
        <source>Wachtwoord voor de computers: </source>
        <translation>كلمة مرور الحواسيب: </translation>
    </message>
    <message>
        <source>Nog eens hetzelfde wachtwoord: </source>
        <translation>كلمة المرور نفسها مرة أخرى: </translation>
    </message>
    <message>
        <source>De twee wachtwoorden zijn niet gelijk. Er is niets veranderd.</source>
        <translation>كلمتا المرور غير متطابقتين. لم يتغيّر شيء.</translation>
    </message>
    <message>
        <source>Een leeg wachtwoord kan niet. Er is niets veranderd.</source>
        <translation>لا يمكن أن تكون كلمة المرور فارغة. لم يتغيّر شيء.</translation>
    </message>
    <message>
        <source>De database &quot;%1&quot; heeft al een schema tintavo, maar zonder leesbare schemaversie. Er is niets veranderd.</source>
        <translation>في قاعدة البيانات &quot;%1&quot; مخطط tintavo من قبل، لكن لا يمكن قراءة نسخة المخطط. لم يتغيّر شيء.</translation>
    </message>
    <message>
        <source>De database &quot;%1&quot; heeft schemaversie %2; dit tintavo-klas kent versie %3. Er is niets veranderd: werk eerst tintavo-klas of de database bij.</source>
        <translation>نسخة المخطط في قاعدة البيانات &quot;%1&quot; هي %2، أما tintavo-klas هذا فيعرف النسخة %3. لم يتغيّر شيء: حدّث tintavo-klas أو قاعدة البيانات أولًا.</translation>
    </message>
    <message>
        <source>%1 is mislukt: %2</source>
        <translation>فشل %1: %2</translation>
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
        <translation>الاستخدام:
  tintavo-klas opzetten [--database الاسم] [--server الاسم] [--poort N]
      يُعدّ السجل المشترك على الحاسوب الذي يعمل عليه PostgreSQL، بصفة مستخدم خارق في
      PostgreSQL (sudo -u postgres tintavo-klas opzetten). يسأل عن كلمة مرور الحواسيب
      ويعرض السطر الذي يوضع في حقل «السجل المشترك».
  tintavo-klas wachtwoord &quot;السطر&quot;
      يضع كلمة مرور السجل المشترك في ~/.pgpass على الحاسوب.
  tintavo-klas controleren &quot;السطر&quot;
      يتحقق من أن هذا الحاسوب يستطيع استعمال السجل المشترك كما يفعل Tintavo.
  tintavo-klas --help
      يعرض هذا الشرح.</translation>
    </message>
    <message>
        <source>Geen verbinding met PostgreSQL op %1. Voer dit uit op de computer met PostgreSQL, als superuser: sudo -u postgres tintavo-klas opzetten</source>
        <translation>لا اتصال بـ PostgreSQL على %1. شغّل هذا على الحاسوب الذي يعمل عليه PostgreSQL، بصفة مستخدم خارق: sudo -u postgres tintavo-klas opzetten</translation>
    </message>
    <message>
        <source>Dit vraagt een superuser van PostgreSQL: sudo -u postgres tintavo-klas opzetten</source>
        <translation>يتطلب هذا مستخدمًا خارقًا في PostgreSQL: sudo -u postgres tintavo-klas opzetten</translation>
    </message>
    <message>
        <source>De rol %1 maken</source>
        <translation>إنشاء الدور %1</translation>
    </message>
    <message>
        <source>Het wachtwoord kon niet versleuteld worden: %1</source>
        <translation>تعذّر تشفير كلمة المرور: %1</translation>
    </message>
    <message>
        <source>Het wachtwoord van %1 zetten</source>
        <translation>ضبط كلمة مرور %1</translation>
    </message>
    <message>
        <source>De database %1 maken</source>
        <translation>إنشاء قاعدة البيانات %1</translation>
    </message>
    <message>
        <source>De rechten op de database %1 zetten</source>
        <translation>ضبط الصلاحيات على قاعدة البيانات %1</translation>
    </message>
    <message>
        <source>Het schema public afschermen</source>
        <translation>حماية المخطط public</translation>
    </message>
    <message>
        <source>De tabellen maken</source>
        <translation>إنشاء الجداول</translation>
    </message>
    <message>
        <source>De rechten van de computers zetten</source>
        <translation>ضبط صلاحيات الحواسيب</translation>
    </message>
    <message>
        <source>De gedeelde opslag is opgezet in de database &quot;%1&quot; (schemaversie %2).</source>
        <translation>أُعدّ السجل المشترك في قاعدة البيانات &quot;%1&quot; (نسخة المخطط %2).</translation>
    </message>
    <message>
        <source>De database &quot;%1&quot; had de gedeelde opslag al (schemaversie %2): die blijft zoals hij is; het wachtwoord van de computers is opnieuw gezet.</source>
        <translation>كان السجل المشترك موجودًا في قاعدة البيانات &quot;%1&quot; من قبل (نسخة المخطط %2): يبقى كما هو؛ وضُبطت كلمة مرور الحواسيب من جديد.</translation>
    </message>
    <message>
        <source>Plak deze regel op elke computer in het veld &quot;Gedeelde opslag&quot;:</source>
        <translation>الصق هذا السطر على كل حاسوب في حقل «السجل المشترك»:</translation>
    </message>
    <message>
        <source>Het wachtwoord staat niet in die regel. Zet het op elke computer, als de gebruiker die Tintavo speelt, met:</source>
        <translation>كلمة المرور ليست في ذلك السطر. ضعها على كل حاسوب، بصفة المستخدم الذي يلعب Tintavo، بالأمر:</translation>
    </message>
    <message>
        <source>of zet de regel met het wachtwoord als dienst in pg_service.conf en plak dan &quot;service=NAAM&quot;.</source>
        <translation>أو ضع السطر مع كلمة المرور خدمةً في pg_service.conf ثم الصق «service=الاسم».</translation>
    </message>
    <message>
        <source>Kijk het daarna na met: tintavo-klas controleren &quot;%1&quot;</source>
        <translation>ثم تحقّق منه بالأمر: tintavo-klas controleren &quot;%1&quot;</translation>
    </message>
    <message>
        <source>PostgreSQL moet op het netwerk van de school luisteren: zet listen_addresses in postgresql.conf, en laat de computers toe in pg_hba.conf, bijvoorbeeld met</source>
        <translation>يجب أن يستمع PostgreSQL على شبكة المدرسة: اضبط listen_addresses في postgresql.conf، واسمح للحواسيب في pg_hba.conf، مثلًا بالسطر</translation>
    </message>
    <message>
        <source>Met sslmode=require in de regel verbindt een computer alleen over TLS.</source>
        <translation>مع sslmode=require في السطر لا يتصل الحاسوب إلا عبر TLS.</translation>
    </message>
    <message>
        <source>Deze regel noemt een dienst uit pg_service.conf: zet het wachtwoord daar bij die dienst (password=...), of gebruik een regel met host=, port=, dbname= en user=.</source>
        <translation>يذكر هذا السطر خدمة من pg_service.conf: ضع كلمة المرور هناك في تلك الخدمة (password=...)، أو استعمل سطرًا فيه host= و port= و dbname= و user=.</translation>
    </message>
    <message>
        <source>Er is geen thuismap om ~/.pgpass in te zetten; zet PGPASSFILE.</source>
        <translation>لا يوجد مجلد منزلي لوضع ~/.pgpass فيه؛ اضبط PGPASSFILE.</translation>
    </message>
    <message>
        <source>%1 kon niet geschreven worden: %2</source>
        <translation>تعذّرت كتابة %1: %2</translation>
    </message>
    <message>
        <source>Het wachtwoord voor %1 op %2:%3 (database %4) staat in %5.</source>
        <translation>كلمة مرور %1 على %2:%3 (قاعدة البيانات %4) موجودة في %5.</translation>
    </message>
    <message>
        <source>Verbinding met %1: in orde.</source>
        <translation>الاتصال بـ %1: سليم.</translation>
    </message>
    <message>
        <source>Schema: niet in orde. %1</source>
        <translation>المخطط: غير سليم. %1</translation>
    </message>
    <message>
        <source>Verbinding: niet in orde. %1</source>
        <translation>الاتصال: غير سليم. %1</translation>
    </message>
    <message>
        <source>Verbinding met %1: in orde, over TLS.</source>
        <translation>الاتصال بـ %1: سليم، عبر TLS.</translation>
    </message>
    <message>
        <source>Verbinding met %1: in orde, zonder TLS (sslmode=require in de regel eist TLS).</source>
        <translation>الاتصال بـ %1: سليم، دون TLS (يشترط sslmode=require في السطر استعمال TLS).</translation>
    </message>
    <message>
        <source>Schemaversie %1: in orde.</source>
        <translation>نسخة المخطط %1: سليمة.</translation>
    </message>
    <message>
        <source>%1: in orde.</source>
        <translation>%1: سليم.</translation>
    </message>
    <message>
        <source>%1: niet in orde.</source>
        <translation>%1: غير سليم.</translation>
    </message>
    <message>
        <source>%1: niet in orde. %2</source>
        <translation>%1: غير سليم. %2</translation>
    </message>
    <message>
        <source>Een kind en een antwoord toevoegen, lezen en verwijderen (teruggedraaid)</source>
        <translation>إضافة طفل وإجابة وقراءتهما وحذفهما (مع التراجع عنها)</translation>
    </message>
    <message>
        <source>Geen eigenaar van het schema of de tabellen</source>
        <translation>لا يملك المخطط ولا الجداول</translation>
    </message>
    <message>
        <source>Geen superuser</source>
        <translation>ليس مستخدمًا خارقًا</translation>
    </message>
    <message>
        <source>Kan niets nieuws maken in het schema tintavo</source>
        <translation>لا يستطيع إنشاء شيء جديد في المخطط tintavo</translation>
    </message>
    <message>
        <source>Deze computer kan de gedeelde opslag gebruiken.</source>
        <translation>يستطيع هذا الحاسوب استعمال السجل المشترك.</translation>
    </message>
    <message>
        <source>Niet alles is in orde: kijk na wat hierboven niet in orde is.</source>
        <translation>ليس كل شيء سليمًا: راجع ما هو غير سليم أعلاه.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; vraagt één regel voor de gedeelde opslag, tussen aanhalingstekens.</source>
        <translation>«%1» يتطلب سطرًا واحدًا للسجل المشترك، بين علامتي تنصيص.</translation>
    </message>
    <message>
        <source>Onbekende opdracht: %1</source>
        <translation>أمر غير معروف: %1</translation>
    </message>
    <message>
        <source>%1 vraagt een waarde.</source>
        <translation>%1 يتطلب قيمة.</translation>
    </message>
    <message>
        <source>--poort vraagt een getal van 1 tot 65535.</source>
        <translation>--poort يتطلب عددًا من 1 إلى 65535.</translation>
    </message>
    <message>
        <source>Onbekende of lege optie: %1</source>
        <translation>خيار غير معروف أو فارغ: %1</translation>
    </message>
</context>
<context>
    <name>Kleur</name>
    <message>
        <source>Wit</source>
        <translation>أبيض</translation>
    </message>
    <message>
        <source>Zwart</source>
        <translation>أسود</translation>
    </message>
    <message>
        <source>Donker grijs</source>
        <translation>رمادي غامق</translation>
    </message>
    <message>
        <source>Grijs</source>
        <translation>رمادي</translation>
    </message>
    <message>
        <source>Licht grijs</source>
        <translation>رمادي فاتح</translation>
    </message>
    <message>
        <source>Donker rood</source>
        <translation>أحمر غامق</translation>
    </message>
    <message>
        <source>Rood</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>Licht rood</source>
        <translation>أحمر فاتح</translation>
    </message>
    <message>
        <source>Donker groen</source>
        <translation>أخضر غامق</translation>
    </message>
    <message>
        <source>Groen</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>Licht groen</source>
        <translation>أخضر فاتح</translation>
    </message>
    <message>
        <source>Donker blauw</source>
        <translation>أزرق غامق</translation>
    </message>
    <message>
        <source>Blauw</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>Licht blauw</source>
        <translation>أزرق فاتح</translation>
    </message>
    <message>
        <source>Donker geel</source>
        <translation>أصفر غامق</translation>
    </message>
    <message>
        <source>Geel</source>
        <translation>أصفر</translation>
    </message>
    <message>
        <source>Licht geel</source>
        <translation>أصفر فاتح</translation>
    </message>
    <message>
        <source>Donker bruin</source>
        <translation>بني غامق</translation>
    </message>
    <message>
        <source>Bruin</source>
        <translation>بني</translation>
    </message>
    <message>
        <source>Licht bruin</source>
        <translation>بني فاتح</translation>
    </message>
    <message>
        <source>Donker paars</source>
        <translation>بنفسجي غامق</translation>
    </message>
    <message>
        <source>Paars</source>
        <translation>بنفسجي</translation>
    </message>
    <message>
        <source>Licht paars</source>
        <translation>بنفسجي فاتح</translation>
    </message>
    <message>
        <source>Donker oranje</source>
        <translation>برتقالي غامق</translation>
    </message>
    <message>
        <source>Oranje</source>
        <translation>برتقالي</translation>
    </message>
    <message>
        <source>Licht oranje</source>
        <translation>برتقالي فاتح</translation>
    </message>
</context>
<context>
    <name>Modus</name>
    <message>
        <source>Luisteren</source>
        <translation>استمع</translation>
    </message>
    <message>
        <source>Aanwijzen</source>
        <translation>أشِر</translation>
    </message>
    <message>
        <source>Oefening 1</source>
        <translation>تمرين 1</translation>
    </message>
    <message>
        <source>Oefening 2</source>
        <translation>تمرين 2</translation>
    </message>
</context>
<context>
    <name>Opslag</name>
    <message>
        <source>Een ander programma houdt het bestand met de antwoorden bezet; de antwoorden wachten tot het vrij is.</source>
        <translation>برنامج آخر يستعمل ملف الإجابات الآن؛ ستنتظر الإجابات حتى يصبح الملف متاحًا.</translation>
    </message>
    <message>
        <source>De antwoorden kunnen nu niet bewaard worden, want de schijf is vol. Ze wachten tot er weer ruimte is; spelen gaat gewoon door.</source>
        <translation>لا يمكن حفظ الإجابات الآن لأن القرص ممتلئ. ستنتظر حتى تتوفّر مساحة من جديد، واللعب يستمر كالمعتاد.</translation>
    </message>
    <message>
        <source>De antwoorden kunnen nu niet in het bestand geschreven worden; Tintavo probeert het steeds opnieuw.</source>
        <translation>لا يمكن كتابة الإجابات في الملف الآن؛ سيعيد Tintavo المحاولة باستمرار.</translation>
    </message>
    <message>
        <source>Het bestand met de antwoorden komt van een nieuwere Tintavo. Het is apart gezet als &quot;%1&quot;; de antwoorden worden vanaf nu in een nieuw bestand bewaard.</source>
        <translation>ملف الإجابات من إصدار أحدث من Tintavo. وُضع جانبًا باسم &quot;%1&quot;، ومن الآن تُحفظ الإجابات في ملف جديد.</translation>
    </message>
    <message>
        <source>Het bestand met de antwoorden was beschadigd. Het is apart gezet als &quot;%1&quot;; de antwoorden worden vanaf nu in een nieuw bestand bewaard.</source>
        <translation>كان ملف الإجابات تالفًا. وُضع جانبًا باسم &quot;%1&quot;، ومن الآن تُحفظ الإجابات في ملف جديد.</translation>
    </message>
    <message>
        <source>De antwoorden worden niet bewaard: Tintavo kan niet schrijven in de map &quot;%1&quot;. Spelen gaat gewoon door.</source>
        <translation>لن تُحفظ الإجابات: لا يستطيع Tintavo الكتابة في المجلد &quot;%1&quot;. اللعب يستمر كالمعتاد.</translation>
    </message>
    <message numerus="yes">
        <source>%n antwoorden wachten nog om bewaard te worden.</source>
        <translation>
            <numerusform>الإجابات التي تنتظر الحفظ: %n.</numerusform>
            <numerusform>الإجابات التي تنتظر الحفظ: %n.</numerusform>
            <numerusform>الإجابات التي تنتظر الحفظ: %n.</numerusform>
            <numerusform>%n إجابات ما زالت تنتظر الحفظ.</numerusform>
            <numerusform>%n إجابة ما زالت تنتظر الحفظ.</numerusform>
            <numerusform>%n إجابة ما زالت تنتظر الحفظ.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Er konden niet meer antwoorden wachten: %n antwoorden zijn niet bewaard.</source>
        <translation>
            <numerusform>لم يعد هناك مكان لإجابات أخرى في الانتظار: عدد الإجابات التي لم تُحفظ %n.</numerusform>
            <numerusform>لم يعد هناك مكان لإجابات أخرى في الانتظار: عدد الإجابات التي لم تُحفظ %n.</numerusform>
            <numerusform>لم يعد هناك مكان لإجابات أخرى في الانتظار: عدد الإجابات التي لم تُحفظ %n.</numerusform>
            <numerusform>لم يعد هناك مكان لإجابات أخرى في الانتظار: لم تُحفظ %n إجابات.</numerusform>
            <numerusform>لم يعد هناك مكان لإجابات أخرى في الانتظار: لم تُحفظ %n إجابة.</numerusform>
            <numerusform>لم يعد هناك مكان لإجابات أخرى في الانتظار: لم تُحفظ %n إجابة.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>Trainer</name>
    <message>
        <source>Klik op een kleur en luister.</source>
        <translation>اضغط على لون واستمع.</translation>
    </message>
    <message>
        <source>Wijs de juiste kleur aan.</source>
        <translation>أشِر إلى اللون الصحيح.</translation>
    </message>
    <message>
        <source>Wijs de &apos;zelfde&apos; kleuren aan.</source>
        <translation>أشِر إلى الألوان «المتطابقة».</translation>
    </message>
</context>
<context>
    <name>Voortgang</name>
    <message>
        <source>%1 gekozen voor %2: %3x</source>
        <translation>اختير %1 بدلًا من %2، عدد المرات: %3</translation>
    </message>
</context>
<context>
    <name>kleuren</name>
    <message>
        <source>Tintavo kon niet gestart worden.

Er is gezocht naar het programma &quot;tintavo&quot; in deze mappen:
</source>
        <translation>تعذّر تشغيل Tintavo.

جرى البحث عن البرنامج &quot;tintavo&quot; في هذه المجلدات:
</translation>
    </message>
    <message>
        <source>

Installeer Tintavo opnieuw, of zet de map met &quot;tintavo&quot; in het zoekpad (PATH).</source>
        <translation>

أعد تثبيت Tintavo، أو أضف المجلد الذي فيه &quot;tintavo&quot; إلى مسار البحث (PATH).</translation>
    </message>
</context>
<context>
    <name>setup</name>
    <message>
        <source>Tintavo nu starten?</source>
        <translation>تشغيل Tintavo الآن؟</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>Neen</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>De file %1 is niet gevonden</source>
        <translation>لم يُعثر على الملف %1</translation>
    </message>
    <message>
        <source>Tintavo kon niet op het bureaublad gezet worden.</source>
        <translation>تعذّر وضع Tintavo على سطح المكتب.</translation>
    </message>
</context>
<context>
    <name>tintavo::Groepspaneel</name>
    <message>
        <source>%1 kent %2.</source>
        <translation>%1 يعرف %2.</translation>
    </message>
    <message>
        <source>%1 kent %2 nog niet zeker.</source>
        <translation>%1 غير متأكد من %2 بعد.</translation>
    </message>
    <message>
        <source>%1 is %2 nog niet gevraagd.</source>
        <translation>لم يُسأل %1 عن %2 بعد.</translation>
    </message>
    <message>
        <source>Wat kent de groep?</source>
        <translation>ماذا تعرف المجموعة؟</translation>
    </message>
    <message>
        <source>Terug</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Terug naar het overzicht van één kind</source>
        <translation>الرجوع إلى نظرة طفل واحد</translation>
    </message>
    <message>
        <source>Op naam</source>
        <translation>حسب الاسم</translation>
    </message>
    <message>
        <source>Op aantal bekend</source>
        <translation>حسب الألوان المعروفة</translation>
    </message>
    <message>
        <source>Exporteren</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>De tabel van de groep bewaren als CSV-bestand</source>
        <translation>حفظ جدول المجموعة في ملف CSV</translation>
    </message>
    <message>
        <source>De antwoorden worden gelezen.</source>
        <translation>جارٍ قراءة الإجابات.</translation>
    </message>
    <message>
        <source>✓ groen: kent de kleur (de laatste 3 vragen goed).   ? oranje: nog niet zeker.   – grijs: nog niet gevraagd.   Klik op een rij voor het overzicht van dat kind.</source>
        <translation>✓ أخضر: يعرف اللون (آخر 3 أسئلة صحيحة).   ? برتقالي: غير متأكد بعد.   – رمادي: لم يُسأل عنه بعد.   انقر على صف لعرض نظرة ذلك الطفل.</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>الطفل</translation>
    </message>
    <message>
        <source>7 dagen</source>
        <translation>7 أيام</translation>
    </message>
    <message>
        <source>Antwoorden in de laatste 7 dagen</source>
        <translation>الإجابات في آخر 7 أيام</translation>
    </message>
    <message>
        <source>Bekend</source>
        <translation>معروف</translation>
    </message>
    <message>
        <source>Aantal kleuren dat het kind kent</source>
        <translation>عدد الألوان التي يعرفها الطفل</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n antwoorden in de laatste 7 dagen.</source>
        <translation>
            <numerusform>%1: الإجابات في آخر 7 أيام: %n.</numerusform>
            <numerusform>%1: الإجابات في آخر 7 أيام: %n.</numerusform>
            <numerusform>%1: الإجابات في آخر 7 أيام: %n.</numerusform>
            <numerusform>%1: %n إجابات في آخر 7 أيام.</numerusform>
            <numerusform>%1: %n إجابةً في آخر 7 أيام.</numerusform>
            <numerusform>%1: %n إجابة في آخر 7 أيام.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 kent %n kleuren.</source>
        <translation>
            <numerusform>%1 يعرف من الألوان: %n.</numerusform>
            <numerusform>%1 يعرف من الألوان: %n.</numerusform>
            <numerusform>%1 يعرف من الألوان: %n.</numerusform>
            <numerusform>%1 يعرف %n ألوان.</numerusform>
            <numerusform>%1 يعرف %n لونًا.</numerusform>
            <numerusform>%1 يعرف %n لون.</numerusform>
        </translation>
    </message>
    <message>
        <source>De groep exporteren</source>
        <translation>تصدير المجموعة</translation>
    </message>
    <message>
        <source>CSV-bestand (*.csv)</source>
        <translation>ملف CSV (*.csv)</translation>
    </message>
    <message>
        <source>De tabel van de groep staat in &quot;%1&quot;.</source>
        <translation>جدول المجموعة في &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Het bestand &quot;%1&quot; kon niet worden geschreven.</source>
        <translation>تعذّرت كتابة الملف &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>tintavo::Kindkeuze</name>
    <message>
        <source>Wie speelt er?</source>
        <translation>من يلعب؟</translation>
    </message>
</context>
<context>
    <name>tintavo::Kindslot</name>
    <message>
        <source>Volwassene: houd STOP 2 seconden vast, tik dan 1, 2, 3, 4</source>
        <translation>للكبار: اضغط على «إيقاف» مطوّلًا لمدة ثانيتين، ثم المس 1، 2، 3، 4</translation>
    </message>
</context>
<context>
    <name>tintavo::StemVenster</name>
    <message>
        <source>Niets gehoord. Probeer opnieuw.</source>
        <translation>لم يُسمع شيء. حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Kan niet schrijven in de map %1.</source>
        <translation>لا يمكن الكتابة في المجلد %1.</translation>
    </message>
    <message>
        <source>De schijf is vol: de opname is niet bewaard in de map %1.</source>
        <translation>القرص ممتلئ: لم يُحفظ التسجيل في المجلد %1.</translation>
    </message>
    <message>
        <source>Kan de opname niet bewaren in de map %1.</source>
        <translation>تعذّر حفظ التسجيل في المجلد %1.</translation>
    </message>
    <message>
        <source>Te luid opgenomen; iets verder van de microfoon.</source>
        <translation>الصوت في التسجيل مرتفع جدًا؛ ابتعد قليلًا عن الميكروفون.</translation>
    </message>
    <message>
        <source>%1 is opgenomen.</source>
        <translation>تم تسجيل «%1».</translation>
    </message>
    <message>
        <source>eigen stem</source>
        <translation>صوتك الخاص</translation>
    </message>
    <message>
        <source>ingebouwde stem</source>
        <translation>الصوت المدمج</translation>
    </message>
    <message>
        <source>Geen microfoon gevonden.</source>
        <translation>لم يُعثر على ميكروفون.</translation>
    </message>
    <message>
        <source>De microfoon is weggevallen. Probeer opnieuw.</source>
        <translation>انقطع الميكروفون. حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Kan %1 niet wissen.</source>
        <translation>تعذّر حذف %1.</translation>
    </message>
    <message>
        <source>%1: weer de ingebouwde stem.</source>
        <translation>«%1»: عاد الصوت المدمج.</translation>
    </message>
    <message>
        <source>Tintavo: eigen stem</source>
        <translation>Tintavo: صوتك الخاص</translation>
    </message>
    <message>
        <source>Spreek de namen zelf in: een kind leert het best van een stem die het kent. Druk op Opnemen, zeg de naam, en wacht even: de opname stopt vanzelf.</source>
        <translation>سجّل الأسماء بصوتك: يتعلّم الطفل أفضل من صوت يعرفه. اضغط «تسجيل»، وقل الاسم، ثم انتظر قليلًا: يتوقف التسجيل من تلقاء نفسه.</translation>
    </message>
    <message>
        <source>Afspelen</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Standaard</source>
        <translation>الافتراضي</translation>
    </message>
    <message>
        <source>Wist de eigen opname: dan klinkt weer de ingebouwde stem</source>
        <translation>يحذف تسجيلك الخاص، فيعود الصوت المدمج</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>Nee</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Opnemen</source>
        <translation>تسجيل</translation>
    </message>
    <message>
        <source>De eigen opname van %1 wissen? Dan klinkt weer de ingebouwde stem.</source>
        <translation>هل تريد حذف تسجيلك الخاص لـ«%1»؟ سيعود الصوت المدمج.</translation>
    </message>
</context>
<context>
    <name>tintavo::TForm1</name>
    <message>
        <source>Gewone kleuren</source>
        <translation>ألوان عادية</translation>
    </message>
    <message>
        <source>Lichte kleuren</source>
        <translation>ألوان فاتحة</translation>
    </message>
    <message>
        <source>Donkere kleuren</source>
        <translation>ألوان غامقة</translation>
    </message>
    <message>
        <source>Leerproces 1 (Klik op een kleur en luister /lees hoe de kleur noemt)</source>
        <translation>التعلّم 1 (اضغط على لون واستمع إلى اسمه أو اقرأه)</translation>
    </message>
    <message>
        <source>Leerproces 2 (Luister/lees de kleurnaam en duid de genoemde kleur aan)</source>
        <translation>التعلّم 2 (استمع إلى اسم اللون أو اقرأه، ثم أشِر إلى ذلك اللون)</translation>
    </message>
    <message>
        <source>Oefening 1 (Zelfde actie als leerproces 2, met dit verschil dat de kleuren willekeurig door elkaar staan)</source>
        <translation>تمرين 1 (مثل التعلّم 2، لكن الألوان مختلطة بترتيب عشوائي)</translation>
    </message>
    <message>
        <source>Oefening 2 (Wijs de &apos;zelfde&apos; kleuren aan)</source>
        <translation>تمرين 2 (أشِر إلى الألوان «المتطابقة»)</translation>
    </message>
    <message>
        <source>Klik hier voor de volgende opdracht</source>
        <translation>اضغط هنا للمهمة التالية</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>راسلنا</translation>
    </message>
    <message>
        <source>Opties kleuren</source>
        <translation>خيارات الألوان</translation>
    </message>
    <message>
        <source>Instellingen voor het aantal te gebruiken kleuren  tijdens het leerproces</source>
        <translation>اختيار الألوان التي تُستعمل أثناء التعلّم</translation>
    </message>
    <message>
        <source>Geen Geluid</source>
        <translation>كتم الصوت</translation>
    </message>
    <message>
        <source>Geluid aan</source>
        <translation>الصوت مُشغَّل</translation>
    </message>
    <message>
        <source>Geluid</source>
        <translation>تشغيل الصوت</translation>
    </message>
    <message>
        <source>Geluid uit</source>
        <translation>الصوت مكتوم</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Programma afsluiten</source>
        <translation>إغلاق البرنامج</translation>
    </message>
    <message>
        <source>Kindslot</source>
        <translation>قفل الأطفال</translation>
    </message>
    <message>
        <source>Knoppen voor volwassenen werken pas na 2 seconden vasthouden</source>
        <translation>لا تعمل أزرار الكبار إلا بعد الضغط عليها مطوّلًا لمدة ثانيتين</translation>
    </message>
    <message>
        <source>Voortgang</source>
        <translation>التقدّم</translation>
    </message>
    <message>
        <source>Wat kent het kind? Antwoorden, kinderen en instellingen</source>
        <translation>ماذا يعرف الطفل؟ الإجابات والأطفال والإعدادات</translation>
    </message>
    <message>
        <source>Taal</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>De taal van alles wat een volwassene leest; de kleuren blijven Nederlands</source>
        <translation>لغة كل ما يقرؤه الكبار؛ أسماء الألوان تبقى بالهولندية</translation>
    </message>
    <message>
        <source>Vertaling tonen</source>
        <translation>إظهار الترجمة</translation>
    </message>
    <message>
        <source>Onder de Nederlandse naam van een kleur die naam in uw taal</source>
        <translation>اسم اللون بلغتك تحت اسمه الهولندي</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Klik hier</source>
        <translation>اضغط هنا</translation>
    </message>
    <message>
        <source>Vul uw emailadres in. U krijgt een kopie in uw mailbox.</source>
        <translation>اكتب عنوان بريدك الإلكتروني، وستصلك نسخة من الرسالة.</translation>
    </message>
    <message>
        <source>Verzenden</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>tintavo::Toepassing</name>
    <message>
        <source>Er is een onverwachte fout opgetreden.</source>
        <translation>حدث خطأ غير متوقع.</translation>
    </message>
</context>
<context>
    <name>tintavo::Voortgangpaneel</name>
    <message>
        <source>%1: nog niet gevraagd.</source>
        <translation>%1: لم يُسأل عنه بعد.</translation>
    </message>
    <message>
        <source>kent de kleur</source>
        <translation>يعرف اللون</translation>
    </message>
    <message>
        <source>nog niet zeker</source>
        <translation>غير متأكد بعد</translation>
    </message>
    <message>
        <source>%1: %2. Laatste 7 dagen %3 van %4 goed, in totaal %5 van %6 goed.</source>
        <translation>%1: %2. في آخر 7 أيام %3 من %4 صحيحة، وفي المجموع %5 من %6 صحيحة.</translation>
    </message>
    <message>
        <source>7 d: %1/%2</source>
        <translation>أسبوع: %1/%2</translation>
    </message>
    <message>
        <source>Een naam heeft ten hoogste %1 tekens; deze heeft er %2.</source>
        <translation>عدد أحرف الاسم %1 على الأكثر؛ وهذا الاسم فيه %2.</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>الطفل:</translation>
    </message>
    <message>
        <source>Laat spelen</source>
        <translation>ابدأ اللعب</translation>
    </message>
    <message>
        <source>Verwijderen</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Naam</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Nieuw kind</source>
        <translation>طفل جديد</translation>
    </message>
    <message>
        <source>Naam wijzigen</source>
        <translation>تغيير الاسم</translation>
    </message>
    <message>
        <source>Antwoorden bijhouden</source>
        <translation>تسجيل الإجابات</translation>
    </message>
    <message>
        <source>Moeilijke kleuren vaker</source>
        <translation>تكرار الألوان الصعبة</translation>
    </message>
    <message>
        <source>Bij Aanwijzen en Oefening 1 komen kleuren die het kind de laatste keren fout had vaker terug.</source>
        <translation>في «أشِر» و«تمرين 1» تعود أكثر من غيرها الألوانُ التي أخطأ فيها الطفل في المرات الأخيرة.</translation>
    </message>
    <message>
        <source>De antwoorden worden gelezen.</source>
        <translation>جارٍ قراءة الإجابات.</translation>
    </message>
    <message>
        <source>Groen: kent de kleur (de laatste 3 vragen goed).   Oranje: nog niet zeker.   Grijs: nog niet gevraagd.</source>
        <translation>أخضر: يعرف اللون (آخر 3 أسئلة صحيحة).   برتقالي: غير متأكد بعد.   رمادي: لم يُسأل عنه بعد.</translation>
    </message>
    <message>
        <source>Exporteren</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Alle antwoorden van dit kind bewaren als CSV-bestand</source>
        <translation>حفظ كل إجابات هذا الطفل في ملف CSV</translation>
    </message>
    <message>
        <source>Alles vergeten</source>
        <translation>مسح الكل</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>Nee</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Typ eerst een naam die nog niet gebruikt wordt.</source>
        <translation>اكتب أولًا اسمًا غير مستعمل.</translation>
    </message>
    <message>
        <source>Typ eerst de nieuwe naam, een die nog niet gebruikt wordt.</source>
        <translation>اكتب أولًا الاسم الجديد، اسمًا غير مستعمل.</translation>
    </message>
    <message>
        <source>%1 verwijderen, met alle antwoorden?</source>
        <translation>هل تريد حذف %1 مع كل الإجابات؟</translation>
    </message>
    <message>
        <source>Alle antwoorden van %1 vergeten?</source>
        <translation>هل تريد مسح كل إجابات %1؟</translation>
    </message>
    <message>
        <source>Antwoorden exporteren</source>
        <translation>تصدير الإجابات</translation>
    </message>
    <message>
        <source>CSV-bestand (*.csv)</source>
        <translation>ملف CSV (*.csv)</translation>
    </message>
    <message>
        <source>Wat kent %1?</source>
        <translation>ماذا يعرف %1؟</translation>
    </message>
    <message>
        <source>Nu speelt: %1</source>
        <translation>يلعب الآن: %1</translation>
    </message>
    <message>
        <source>Vaak verwisseld</source>
        <translation>ألوان يخلط بينها كثيرًا</translation>
    </message>
    <message>
        <source>Nog niets verwisseld.</source>
        <translation>لم يخلط بين الألوان بعد.</translation>
    </message>
    <message>
        <source>Gespeelde dagen</source>
        <translation>أيام اللعب</translation>
    </message>
    <message>
        <source>%1: %2 goed, %3 fout</source>
        <translation>%1: %2 صحيحة، %3 خاطئة</translation>
    </message>
    <message numerus="yes">
        <source>en nog %n dagen eerder</source>
        <translation>
            <numerusform>وأيام أخرى قبل ذلك: %n</numerusform>
            <numerusform>وأيام أخرى قبل ذلك: %n</numerusform>
            <numerusform>وأيام أخرى قبل ذلك: %n</numerusform>
            <numerusform>و%n أيام قبل ذلك</numerusform>
            <numerusform>و%n يومًا قبل ذلك</numerusform>
            <numerusform>و%n يوم قبل ذلك</numerusform>
        </translation>
    </message>
    <message>
        <source>Nog niet gespeeld.</source>
        <translation>لم يلعب بعد.</translation>
    </message>
    <message>
        <source>De antwoorden van %1 staan in &quot;%2&quot;.</source>
        <translation>إجابات %1 محفوظة في &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Het bestand &quot;%1&quot; kon niet worden geschreven.</source>
        <translation>تعذّرت كتابة الملف &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Plaatje</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>Groep inlezen</source>
        <translation>استيراد مجموعة</translation>
    </message>
    <message>
        <source>Namen van kinderen toevoegen uit een tekst- of CSV-bestand</source>
        <translation>إضافة أسماء الأطفال من ملف نصي أو ملف CSV</translation>
    </message>
    <message>
        <source>Wat kent de groep?</source>
        <translation>ماذا تعرف المجموعة؟</translation>
    </message>
    <message>
        <source>Toevoegen</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Lijst met namen (*.txt *.csv);;Alle bestanden (*)</source>
        <translation>قائمة أسماء (*.txt *.csv);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Het bestand &quot;%1&quot; kon niet worden gelezen; er is niemand toegevoegd.</source>
        <translation>تعذّرت قراءة الملف &quot;%1&quot;؛ لم يُضف أحد.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is te groot voor een lijst met namen; er is niemand toegevoegd.</source>
        <translation>&quot;%1&quot; أكبر من أن يكون قائمة أسماء؛ لم يُضف أحد.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is geen tekst in UTF-8; er is niemand toegevoegd.</source>
        <translation>&quot;%1&quot; ليس نصًا بترميز UTF-8؛ لم يُضف أحد.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; heeft meer dan 10.000 regels; er is niemand toegevoegd.</source>
        <translation>في &quot;%1&quot; أكثر من 10000 سطر؛ لم يُضف أحد.</translation>
    </message>
    <message>
        <source>Een groep heeft ten hoogste %1 kinderen. De lijst heeft %2 nieuwe namen en er kunnen er nog %3 bij; er is niemand toegevoegd.</source>
        <translation>للمجموعة %1 طفلًا على الأكثر. في القائمة %2 من الأسماء الجديدة ويتسع المكان لـ %3 فقط؛ لم يُضف أحد.</translation>
    </message>
    <message numerus="yes">
        <source>Nieuw: %n</source>
        <translation>
            <numerusform>جديد: %n</numerusform>
            <numerusform>جديد: %n</numerusform>
            <numerusform>جديد: %n</numerusform>
            <numerusform>جديد: %n</numerusform>
            <numerusform>جديد: %n</numerusform>
            <numerusform>جديد: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Al in de groep, blijven zoals ze zijn: %n</source>
        <translation>
            <numerusform>موجودون في المجموعة، يبقون كما هم: %n</numerusform>
            <numerusform>موجودون في المجموعة، يبقون كما هم: %n</numerusform>
            <numerusform>موجودون في المجموعة، يبقون كما هم: %n</numerusform>
            <numerusform>موجودون في المجموعة، يبقون كما هم: %n</numerusform>
            <numerusform>موجودون في المجموعة، يبقون كما هم: %n</numerusform>
            <numerusform>موجودون في المجموعة، يبقون كما هم: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Niet gebruikt: %n</source>
        <translation>
            <numerusform>غير مستخدم: %n</numerusform>
            <numerusform>غير مستخدم: %n</numerusform>
            <numerusform>غير مستخدم: %n</numerusform>
            <numerusform>غير مستخدم: %n</numerusform>
            <numerusform>غير مستخدم: %n</numerusform>
            <numerusform>غير مستخدم: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Regel %1: %2</source>
        <translation>السطر %1: %2</translation>
    </message>
    <message>
        <source>geen naam</source>
        <translation>ليس اسمًا</translation>
    </message>
    <message>
        <source>Er staan geen nieuwe namen in &quot;%1&quot;.</source>
        <translation>لا أسماء جديدة في &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Uit &quot;%1&quot; komen erbij:</source>
        <translation>من &quot;%1&quot; تُضاف:</translation>
    </message>
    <message>
        <source>Er is niemand toegevoegd.</source>
        <translation>لم يُضف أحد.</translation>
    </message>
    <message numerus="yes">
        <source>%n kinderen toegevoegd.</source>
        <translation>
            <numerusform>الأطفال المضافون: %n.</numerusform>
            <numerusform>الأطفال المضافون: %n.</numerusform>
            <numerusform>الأطفال المضافون: %n.</numerusform>
            <numerusform>الأطفال المضافون: %n.</numerusform>
            <numerusform>الأطفال المضافون: %n.</numerusform>
            <numerusform>الأطفال المضافون: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Een groep heeft ten hoogste %1 kinderen; verwijder er eerst een.</source>
        <translation>تضم المجموعة %1 طفلًا على الأكثر؛ احذف طفلًا أولًا.</translation>
    </message>
    <message>
        <source>Gedeelde opslag</source>
        <translation>السجل المشترك</translation>
    </message>
    <message>
        <source>De antwoorden van alle computers van een school samen bewaren</source>
        <translation>حفظ إجابات كل حواسيب المدرسة معًا</translation>
    </message>
    <message>
        <source>Met een gedeelde opslag bewaren alle computers van een school de antwoorden en de groep samen, in een PostgreSQL-database. Elke computer bewaart elk antwoord eerst zelf en stuurt het daarna door; zonder netwerk wachten de antwoorden hier.

Plak hieronder de regel die &quot;tintavo-klas opzetten&quot; gaf. Het wachtwoord staat niet in die regel: zet het op deze computer met &quot;tintavo-klas wachtwoord&quot;. Laat het veld leeg om de antwoorden alleen op deze computer te bewaren.</source>
        <translation>مع السجل المشترك تحفظ كل حواسيب المدرسة الإجابات والمجموعة معًا، في قاعدة بيانات PostgreSQL. يحفظ كل حاسوب كل إجابة بنفسه أولًا ثم يرسلها؛ ومن دون شبكة تنتظر الإجابات هنا.

الصق أدناه السطر الذي أعطاه «tintavo-klas opzetten». كلمة المرور ليست في ذلك السطر: ضعها على هذا الحاسوب بالأمر «tintavo-klas wachtwoord». اترك الحقل فارغًا لحفظ الإجابات على هذا الحاسوب وحده.</translation>
    </message>
    <message>
        <source>Gedeelde opslag:</source>
        <translation>السجل المشترك:</translation>
    </message>
    <message>
        <source>host=server dbname=tintavo user=tintavo_computer</source>
        <translation>host=server dbname=tintavo user=tintavo_computer</translation>
    </message>
    <message>
        <source>Bewaren</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Er is geen gedeelde opslag: de antwoorden worden alleen op deze computer bewaard.</source>
        <translation>لا يوجد سجل مشترك: تُحفظ الإجابات على هذا الحاسوب وحده.</translation>
    </message>
    <message>
        <source>De gedeelde opslag is bereikt: hier staan de antwoorden van alle computers.</source>
        <translation>تم الوصول إلى السجل المشترك: هنا إجابات كل الحواسيب.</translation>
    </message>
    <message>
        <source>Tintavo maakt verbinding met de gedeelde opslag.</source>
        <translation>يتصل Tintavo بالسجل المشترك.</translation>
    </message>
</context>
</TS>
