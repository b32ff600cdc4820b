<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="nl">
<context>
    <name>Contact</name>
    <message>
        <source>Er is een verzendingsfout opgetreden (Niet online? Fout emailadres?)</source>
        <translation>Mesaj gönderilemedi (İnternete bağlı değil misiniz? E-posta adresi yanlış mı?)</translation>
    </message>
    <message>
        <source>U heeft volgend bericht verzonden vanuit het programma &lt;Tintavo&gt; :</source>
        <translation>&lt;Tintavo&gt; programından şu mesajı gönderdiniz:</translation>
    </message>
    <message>
        <source>Vriendelijke groeten,</source>
        <translation>Saygılarımla,</translation>
    </message>
    <message>
        <source>Automatisch antwoord</source>
        <translation>Otomatik yanıt</translation>
    </message>
    <message>
        <source>Uw bericht is verzonden, maar de kopie naar %1 kon niet worden afgeleverd.</source>
        <translation>Mesajınız gönderildi, ancak kopyası %1 adresine ulaştırılamadı.</translation>
    </message>
    <message>
        <source>Uw Bericht</source>
        <translation>Mesajınız</translation>
    </message>
    <message>
        <source>EMailAdres</source>
        <translation>E-posta adresi</translation>
    </message>
</context>
<context>
    <name>Gedeeld</name>
    <message>
        <source>De regel voor de gedeelde opslag is niet te lezen: %1</source>
        <translation>Ortak kaydın satırı okunamıyor: %1</translation>
    </message>
    <message>
        <source>Een wachtwoord hoort niet in deze regel. Tintavo leest het uit ~/.pgpass; zet het daar met &quot;tintavo-klas wachtwoord&quot;.</source>
        <translation>Parola bu satıra yazılmaz. Tintavo parolayı ~/.pgpass dosyasından okur; onu oraya &quot;tintavo-klas wachtwoord&quot; ile yazın.</translation>
    </message>
    <message>
        <source>Er is geen wachtwoord voor de gedeelde opslag op %1 gevonden. Zet het in ~/.pgpass met &quot;tintavo-klas wachtwoord&quot;.</source>
        <translation>%1 üzerindeki ortak kayıt için parola bulunamadı. Parolayı &quot;tintavo-klas wachtwoord&quot; ile ~/.pgpass dosyasına yazın.</translation>
    </message>
    <message>
        <source>De server van de gedeelde opslag op %1 weigert het wachtwoord. Zet het juiste in ~/.pgpass met &quot;tintavo-klas wachtwoord&quot;.</source>
        <translation>%1 üzerindeki ortak kaydın sunucusu parolayı reddediyor. Doğru parolayı &quot;tintavo-klas wachtwoord&quot; ile ~/.pgpass dosyasına yazın.</translation>
    </message>
    <message>
        <source>De server &quot;%1&quot; van de gedeelde opslag is niet gevonden. Kijk de naam na in &quot;Gedeelde opslag&quot;.</source>
        <translation>Ortak kaydın sunucusu &quot;%1&quot; bulunamadı. &quot;Ortak kayıt&quot; alanındaki adı denetleyin.</translation>
    </message>
    <message>
        <source>De server van de gedeelde opslag op %1 antwoordt niet.</source>
        <translation>%1 üzerindeki ortak kaydın sunucusu yanıt vermiyor.</translation>
    </message>
    <message>
        <source>De server van de gedeelde opslag op %1 laat deze computer niet toe: %2</source>
        <translation>%1 üzerindeki ortak kaydın sunucusu bu bilgisayarı kabul etmiyor: %2</translation>
    </message>
    <message>
        <source>De gedeelde opslag op %1 gaf een fout: %2</source>
        <translation>%1 üzerindeki ortak kayıt bir hata verdi: %2</translation>
    </message>
    <message>
        <source>De database van de gedeelde opslag op %1 is nog niet opgezet: voer daar &quot;tintavo-klas opzetten&quot; uit.</source>
        <translation>%1 üzerindeki ortak kaydın veritabanı henüz kurulmadı: orada &quot;tintavo-klas opzetten&quot; komutunu çalıştırın.</translation>
    </message>
    <message>
        <source>De gedeelde opslag op %1 heeft schemaversie %2; deze Tintavo kent versie %3. Er wordt niets naar geschreven: werk Tintavo of de gedeelde opslag bij.</source>
        <translation>%1 üzerindeki ortak kaydın şema sürümü %2; bu Tintavo ise %3 sürümünü biliyor. Ortak kayda hiçbir şey yazılmıyor: Tintavo&apos;yu ya da ortak kaydı güncelleyin.</translation>
    </message>
    <message>
        <source>De gedeelde opslag is sinds %1 niet bereikt. %2 Spelen gaat gewoon door: de antwoorden wachten op deze computer, en wat hier staat, komt alleen van deze computer.</source>
        <translation>Ortak kayda %1 saatinden beri ulaşılamıyor. %2 Oyun her zamanki gibi sürüyor: yanıtlar bu bilgisayarda bekliyor ve burada görünenler yalnızca bu bilgisayardan geliyor.</translation>
    </message>
    <message numerus="yes">
        <source>%n antwoorden wachten om naar de gedeelde opslag te gaan.</source>
        <translation>
            <numerusform>%n yanıt ortak kayda gönderilmeyi bekliyor.</numerusform>
        </translation>
    </message>
    <message>
        <source>De verbinding met de gedeelde opslag op %1 is verbroken.</source>
        <translation>%1 üzerindeki ortak kayıtla bağlantı koptu.</translation>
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

Bu program, küçük çocukların ve başka dil konuşanların renkleri öğrenmesi için hazırlandı.

Başlangıçta ses açıktır: hem renklerin adları hem de diğer sesler duyulur. Bu, çalıştığınız yerde rahatsız edici olursa, sesi yukarıdaki menü çubuğunda bulunan ses düğmesiyle kapatabilirsiniz.

Programın her bölümü için yardım sayfaları da vardır. Bunları menü çubuğundaki yardım düğmesiyle (soru işaretli düğme) açabilirsiniz.

Bu program hakkındaki düşüncelerinizi bize yazmak isterseniz, menü çubuğunun en solundaki düğmeye (şapkalı adam) tıklayın.

İyi eğlenceler!
</translation>
    </message>
    <message>
        <source>Ontwerper/programmeur : %1.</source>
        <translation>Tasarımcı/programcı: %1.</translation>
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
        <translation>Göster

Bu, renkleri ne kadar iyi bildiğinizi gösteren ilk testtir.

Renkler, &apos;Dinle&apos; düğmesinde olduğu gibi, renge göre düzenli bir şekilde sıralanmıştır.
- Birinci sırada &apos;normal&apos; renkler bulunur (&apos;Renk ayarları&apos; içinde &apos;Normal renkler&apos; işaretliyse).
- İkinci sırada &apos;koyu&apos; renkler bulunur (&apos;Renk ayarları&apos; içinde &apos;Koyu renkler&apos; işaretliyse).
- Üçüncü sırada &apos;açık&apos; renkler bulunur (&apos;Renk ayarları&apos; içinde &apos;Açık renkler&apos; işaretliyse).

Soru işaretli büyük düğmeye her tıkladığınızda, hangi rengi göstermeniz gerektiğini duyar ya da okursunuz.

Ekranda beliren yüz ve bir ses, doğru mu yanlış mı yaptığınızı size bildirir.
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
        <translation>Alıştırma 1

Bu alıştırma, &apos;Göster&apos; düğmesindeki alıştırmaya çok benzer.

Ancak burada renkler, &apos;Göster&apos; düğmesindeki gibi renge göre sıralı değildir; rastgele karıştırılmıştır.
Bu alıştırmada bütün renkler yer alır!

Soru işaretli büyük düğmeye her tıkladığınızda, hangi rengi göstermeniz gerektiğini duyar ya da okursunuz.

Ekranda beliren yüz ve bir ses, doğru mu yanlış mı yaptığınızı size bildirir.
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
        <translation>Alıştırma 2

Bu alıştırmada amaç, &apos;aynı renkteki&apos; bütün küçük şekilleri göstermektir.

Bir şekli her gösterdiğinizde ekranda bir yüz belirir ve bir ses duyarsınız.

- Doğru bir şekli gösterdiğinizde, şeklin üzerinde küçük bir yıldız belirir.
- Yanlış bir şekli gösterdiğinizde, daha önce doğru gösterdiğiniz bütün şekiller yıldızlarını kaybeder.
- Doğru renkteki &apos;bütün&apos; şekilleri gösterdiğinizde, sevinçli bir ses duyarsınız ve kendiliğinden yeni bir alıştırma başlar.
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
        <translation>Renk ayarları.

Burada öğrenirken (&apos;Dinle&apos; ve &apos;Göster&apos; düğmeleri) hangi renklerin kullanılacağını seçersiniz.

Yeni başlayanlar için &apos;Açık renkler&apos; ve &apos;Koyu renkler&apos; seçeneklerini kapatmanızı öneririz. Bu program normal renkleri, koyu renkleri ve açık renkleri birbirinden ayırır; bu da başlangıçta kafa karıştırabilir.

Örneğin &apos;Blauw&apos; (mavi), &apos;Donker blauw&apos; (koyu mavi) değildir, &apos;Licht blauw&apos; (açık mavi) de değildir. Program sizden &apos;Blauw&apos; rengini göstermenizi ister ve siz &apos;Donker blauw&apos; rengini gösterirseniz (aslında o da bir mavidir), yanıtınız yanlış sayılır. Sizden &apos;Donker blauw&apos; rengini göstermeniz istendiğinde &apos;Blauw&apos; rengini gösterirseniz de aynısı olur.

Çocuk kilidi: yetişkin düğmeleri ancak 2 saniye basılı tutulduktan ve ardından 1, 2, 3 ve 4&apos;e dokunulduktan sonra çalışır. Kilidi kaldırmak için &apos;Çocuk kilidi&apos; işaretini kaldırın.
</translation>
    </message>
</context>
<context>
    <name>Klas</name>
    <message>
        <source>Wachtwoord voor de computers: </source>
        <translation>Bilgisayarların parolası: </translation>
    </message>
    <message>
        <source>Nog eens hetzelfde wachtwoord: </source>
        <translation>Aynı parola bir kez daha: </translation>
    </message>
    <message>
        <source>De twee wachtwoorden zijn niet gelijk. Er is niets veranderd.</source>
        <translation>İki parola aynı değil. Hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>Een leeg wachtwoord kan niet. Er is niets veranderd.</source>
        <translation>Parola boş olamaz. Hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>De database &quot;%1&quot; heeft al een schema tintavo, maar zonder leesbare schemaversie. Er is niets veranderd.</source>
        <translation>&quot;%1&quot; veritabanında zaten bir tintavo şeması var, ama şema sürümü okunamıyor. Hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>De database &quot;%1&quot; heeft schemaversie %2; dit tintavo-klas kent versie %3. Er is niets veranderd: werk eerst tintavo-klas of de database bij.</source>
        <translation>&quot;%1&quot; veritabanının şema sürümü %2; bu tintavo-klas ise %3 sürümünü biliyor. Hiçbir şey değiştirilmedi: önce tintavo-klas&apos;ı ya da veritabanını güncelleyin.</translation>
    </message>
    <message>
        <source>%1 is mislukt: %2</source>
        <translation>%1 başarısız oldu: %2</translation>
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
        <translation>Kullanım:
  tintavo-klas opzetten [--database AD] [--server AD] [--poort N]
      Ortak kaydı PostgreSQL&apos;in çalıştığı bilgisayarda, bir PostgreSQL süper
      kullanıcısı olarak kurar (sudo -u postgres tintavo-klas opzetten). Bilgisayarların
      parolasını sorar ve &quot;Ortak kayıt&quot; alanı için satırı gösterir.
  tintavo-klas wachtwoord &quot;SATIR&quot;
      Bir bilgisayarda ortak kaydın parolasını ~/.pgpass dosyasına yazar.
  tintavo-klas controleren &quot;SATIR&quot;
      Bu bilgisayarın ortak kaydı Tintavo gibi kullanıp kullanamadığını denetler.
  tintavo-klas --help
      Bu açıklamayı gösterir.</translation>
    </message>
    <message>
        <source>Geen verbinding met PostgreSQL op %1. Voer dit uit op de computer met PostgreSQL, als superuser: sudo -u postgres tintavo-klas opzetten</source>
        <translation>%1 üzerinde PostgreSQL ile bağlantı yok. Bunu PostgreSQL&apos;in çalıştığı bilgisayarda, süper kullanıcı olarak çalıştırın: sudo -u postgres tintavo-klas opzetten</translation>
    </message>
    <message>
        <source>Dit vraagt een superuser van PostgreSQL: sudo -u postgres tintavo-klas opzetten</source>
        <translation>Bunun için bir PostgreSQL süper kullanıcısı gerekir: sudo -u postgres tintavo-klas opzetten</translation>
    </message>
    <message>
        <source>De rol %1 maken</source>
        <translation>%1 rolünün oluşturulması</translation>
    </message>
    <message>
        <source>Het wachtwoord kon niet versleuteld worden: %1</source>
        <translation>Parola şifrelenemedi: %1</translation>
    </message>
    <message>
        <source>Het wachtwoord van %1 zetten</source>
        <translation>%1 rolünün parolasının ayarlanması</translation>
    </message>
    <message>
        <source>De database %1 maken</source>
        <translation>%1 veritabanının oluşturulması</translation>
    </message>
    <message>
        <source>De rechten op de database %1 zetten</source>
        <translation>%1 veritabanı üzerindeki hakların ayarlanması</translation>
    </message>
    <message>
        <source>Het schema public afschermen</source>
        <translation>public şemasının kapatılması</translation>
    </message>
    <message>
        <source>De tabellen maken</source>
        <translation>Tabloların oluşturulması</translation>
    </message>
    <message>
        <source>De rechten van de computers zetten</source>
        <translation>Bilgisayarların haklarının ayarlanması</translation>
    </message>
    <message>
        <source>De gedeelde opslag is opgezet in de database &quot;%1&quot; (schemaversie %2).</source>
        <translation>Ortak kayıt &quot;%1&quot; veritabanında kuruldu (şema sürümü %2).</translation>
    </message>
    <message>
        <source>De database &quot;%1&quot; had de gedeelde opslag al (schemaversie %2): die blijft zoals hij is; het wachtwoord van de computers is opnieuw gezet.</source>
        <translation>&quot;%1&quot; veritabanında ortak kayıt zaten vardı (şema sürümü %2): olduğu gibi kalıyor; bilgisayarların parolası yeniden ayarlandı.</translation>
    </message>
    <message>
        <source>Plak deze regel op elke computer in het veld &quot;Gedeelde opslag&quot;:</source>
        <translation>Bu satırı her bilgisayarda &quot;Ortak kayıt&quot; alanına yapıştırın:</translation>
    </message>
    <message>
        <source>Het wachtwoord staat niet in die regel. Zet het op elke computer, als de gebruiker die Tintavo speelt, met:</source>
        <translation>Parola bu satırda yok. Parolayı her bilgisayarda, Tintavo&apos;yu oynatan kullanıcı olarak, şu komutla yazın:</translation>
    </message>
    <message>
        <source>of zet de regel met het wachtwoord als dienst in pg_service.conf en plak dan &quot;service=NAAM&quot;.</source>
        <translation>ya da parolayı içeren satırı pg_service.conf içine bir hizmet olarak yazın ve sonra &quot;service=AD&quot; yapıştırın.</translation>
    </message>
    <message>
        <source>Kijk het daarna na met: tintavo-klas controleren &quot;%1&quot;</source>
        <translation>Ardından şu komutla denetleyin: tintavo-klas controleren &quot;%1&quot;</translation>
    </message>
    <message>
        <source>PostgreSQL moet op het netwerk van de school luisteren: zet listen_addresses in postgresql.conf, en laat de computers toe in pg_hba.conf, bijvoorbeeld met</source>
        <translation>PostgreSQL okulun ağında dinlemelidir: postgresql.conf içinde listen_addresses ayarını yapın ve pg_hba.conf içinde bilgisayarlara izin verin, örneğin şu satırla</translation>
    </message>
    <message>
        <source>Met sslmode=require in de regel verbindt een computer alleen over TLS.</source>
        <translation>Satırda sslmode=require varsa bir bilgisayar yalnızca TLS üzerinden bağlanır.</translation>
    </message>
    <message>
        <source>Deze regel noemt een dienst uit pg_service.conf: zet het wachtwoord daar bij die dienst (password=...), of gebruik een regel met host=, port=, dbname= en user=.</source>
        <translation>Bu satır pg_service.conf içindeki bir hizmeti anıyor: parolayı orada o hizmetin yanına yazın (password=...) ya da host=, port=, dbname= ve user= içeren bir satır kullanın.</translation>
    </message>
    <message>
        <source>Er is geen thuismap om ~/.pgpass in te zetten; zet PGPASSFILE.</source>
        <translation>~/.pgpass dosyasını koyacak bir ev klasörü yok; PGPASSFILE değişkenini ayarlayın.</translation>
    </message>
    <message>
        <source>%1 kon niet geschreven worden: %2</source>
        <translation>%1 yazılamadı: %2</translation>
    </message>
    <message>
        <source>Het wachtwoord voor %1 op %2:%3 (database %4) staat in %5.</source>
        <translation>%1 kullanıcısının %2:%3 üzerindeki parolası (veritabanı %4) %5 içinde.</translation>
    </message>
    <message>
        <source>Verbinding met %1: in orde.</source>
        <translation>%1 ile bağlantı: yolunda.</translation>
    </message>
    <message>
        <source>Schema: niet in orde. %1</source>
        <translation>Şema: yolunda değil. %1</translation>
    </message>
    <message>
        <source>Verbinding: niet in orde. %1</source>
        <translation>Bağlantı: yolunda değil. %1</translation>
    </message>
    <message>
        <source>Verbinding met %1: in orde, over TLS.</source>
        <translation>%1 ile bağlantı: yolunda, TLS üzerinden.</translation>
    </message>
    <message>
        <source>Verbinding met %1: in orde, zonder TLS (sslmode=require in de regel eist TLS).</source>
        <translation>%1 ile bağlantı: yolunda, TLS olmadan (satırdaki sslmode=require TLS ister).</translation>
    </message>
    <message>
        <source>Schemaversie %1: in orde.</source>
        <translation>Şema sürümü %1: yolunda.</translation>
    </message>
    <message>
        <source>%1: in orde.</source>
        <translation>%1: yolunda.</translation>
    </message>
    <message>
        <source>%1: niet in orde.</source>
        <translation>%1: yolunda değil.</translation>
    </message>
    <message>
        <source>%1: niet in orde. %2</source>
        <translation>%1: yolunda değil. %2</translation>
    </message>
    <message>
        <source>Een kind en een antwoord toevoegen, lezen en verwijderen (teruggedraaid)</source>
        <translation>Bir çocuk ve bir yanıt eklemek, okumak ve silmek (geri alındı)</translation>
    </message>
    <message>
        <source>Geen eigenaar van het schema of de tabellen</source>
        <translation>Şemanın ya da tabloların sahibi değil</translation>
    </message>
    <message>
        <source>Geen superuser</source>
        <translation>Süper kullanıcı değil</translation>
    </message>
    <message>
        <source>Kan niets nieuws maken in het schema tintavo</source>
        <translation>tintavo şemasında yeni bir şey oluşturamıyor</translation>
    </message>
    <message>
        <source>Deze computer kan de gedeelde opslag gebruiken.</source>
        <translation>Bu bilgisayar ortak kaydı kullanabilir.</translation>
    </message>
    <message>
        <source>Niet alles is in orde: kijk na wat hierboven niet in orde is.</source>
        <translation>Her şey yolunda değil: yukarıda yolunda olmayanları denetleyin.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; vraagt één regel voor de gedeelde opslag, tussen aanhalingstekens.</source>
        <translation>&quot;%1&quot;, ortak kayıt için tırnak içinde tek bir satır ister.</translation>
    </message>
    <message>
        <source>Onbekende opdracht: %1</source>
        <translation>Bilinmeyen komut: %1</translation>
    </message>
    <message>
        <source>%1 vraagt een waarde.</source>
        <translation>%1 bir değer ister.</translation>
    </message>
    <message>
        <source>--poort vraagt een getal van 1 tot 65535.</source>
        <translation>--poort, 1 ile 65535 arasında bir sayı ister.</translation>
    </message>
    <message>
        <source>Onbekende of lege optie: %1</source>
        <translation>Bilinmeyen ya da boş seçenek: %1</translation>
    </message>
</context>
<context>
    <name>Kleur</name>
    <message>
        <source>Wit</source>
        <translation>Beyaz</translation>
    </message>
    <message>
        <source>Zwart</source>
        <translation>Siyah</translation>
    </message>
    <message>
        <source>Donker grijs</source>
        <translation>Koyu gri</translation>
    </message>
    <message>
        <source>Grijs</source>
        <translation>Gri</translation>
    </message>
    <message>
        <source>Licht grijs</source>
        <translation>Açık gri</translation>
    </message>
    <message>
        <source>Donker rood</source>
        <translation>Koyu kırmızı</translation>
    </message>
    <message>
        <source>Rood</source>
        <translation>Kırmızı</translation>
    </message>
    <message>
        <source>Licht rood</source>
        <translation>Açık kırmızı</translation>
    </message>
    <message>
        <source>Donker groen</source>
        <translation>Koyu yeşil</translation>
    </message>
    <message>
        <source>Groen</source>
        <translation>Yeşil</translation>
    </message>
    <message>
        <source>Licht groen</source>
        <translation>Açık yeşil</translation>
    </message>
    <message>
        <source>Donker blauw</source>
        <translation>Koyu mavi</translation>
    </message>
    <message>
        <source>Blauw</source>
        <translation>Mavi</translation>
    </message>
    <message>
        <source>Licht blauw</source>
        <translation>Açık mavi</translation>
    </message>
    <message>
        <source>Donker geel</source>
        <translation>Koyu sarı</translation>
    </message>
    <message>
        <source>Geel</source>
        <translation>Sarı</translation>
    </message>
    <message>
        <source>Licht geel</source>
        <translation>Açık sarı</translation>
    </message>
    <message>
        <source>Donker bruin</source>
        <translation>Koyu kahverengi</translation>
    </message>
    <message>
        <source>Bruin</source>
        <translation>Kahverengi</translation>
    </message>
    <message>
        <source>Licht bruin</source>
        <translation>Açık kahverengi</translation>
    </message>
    <message>
        <source>Donker paars</source>
        <translation>Koyu mor</translation>
    </message>
    <message>
        <source>Paars</source>
        <translation>Mor</translation>
    </message>
    <message>
        <source>Licht paars</source>
        <translation>Açık mor</translation>
    </message>
    <message>
        <source>Donker oranje</source>
        <translation>Koyu turuncu</translation>
    </message>
    <message>
        <source>Oranje</source>
        <translation>Turuncu</translation>
    </message>
    <message>
        <source>Licht oranje</source>
        <translation>Açık turuncu</translation>
    </message>
</context>
<context>
    <name>Modus</name>
    <message>
        <source>Luisteren</source>
        <translation>Dinle</translation>
    </message>
    <message>
        <source>Aanwijzen</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>Oefening 1</source>
        <translation>Alıştırma 1</translation>
    </message>
    <message>
        <source>Oefening 2</source>
        <translation>Alıştırma 2</translation>
    </message>
</context>
<context>
    <name>Opslag</name>
    <message>
        <source>Een ander programma houdt het bestand met de antwoorden bezet; de antwoorden wachten tot het vrij is.</source>
        <translation>Yanıtların dosyasını başka bir program kullanıyor; yanıtlar dosya boşalana kadar bekliyor.</translation>
    </message>
    <message>
        <source>De antwoorden kunnen nu niet bewaard worden, want de schijf is vol. Ze wachten tot er weer ruimte is; spelen gaat gewoon door.</source>
        <translation>Disk dolu olduğu için yanıtlar şu anda kaydedilemiyor. Yeniden yer açılana kadar bekliyorlar; oyun her zamanki gibi sürüyor.</translation>
    </message>
    <message>
        <source>De antwoorden kunnen nu niet in het bestand geschreven worden; Tintavo probeert het steeds opnieuw.</source>
        <translation>Yanıtlar şu anda dosyaya yazılamıyor; Tintavo yeniden denemeye devam ediyor.</translation>
    </message>
    <message>
        <source>Het bestand met de antwoorden komt van een nieuwere Tintavo. Het is apart gezet als &quot;%1&quot;; de antwoorden worden vanaf nu in een nieuw bestand bewaard.</source>
        <translation>Yanıtların dosyası Tintavo&apos;nun daha yeni bir sürümünden geliyor. Dosya &quot;%1&quot; adıyla bir kenara alındı; yanıtlar bundan sonra yeni bir dosyaya kaydedilecek.</translation>
    </message>
    <message>
        <source>Het bestand met de antwoorden was beschadigd. Het is apart gezet als &quot;%1&quot;; de antwoorden worden vanaf nu in een nieuw bestand bewaard.</source>
        <translation>Yanıtların dosyası bozulmuştu. Dosya &quot;%1&quot; adıyla bir kenara alındı; yanıtlar bundan sonra yeni bir dosyaya kaydedilecek.</translation>
    </message>
    <message>
        <source>De antwoorden worden niet bewaard: Tintavo kan niet schrijven in de map &quot;%1&quot;. Spelen gaat gewoon door.</source>
        <translation>Yanıtlar kaydedilmiyor: Tintavo &quot;%1&quot; klasörüne yazamıyor. Oyun her zamanki gibi sürüyor.</translation>
    </message>
    <message numerus="yes">
        <source>%n antwoorden wachten nog om bewaard te worden.</source>
        <translation>
            <numerusform>%n yanıt hâlâ kaydedilmeyi bekliyor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Er konden niet meer antwoorden wachten: %n antwoorden zijn niet bewaard.</source>
        <translation>
            <numerusform>Bekleyen yanıtlara yer kalmadı: %n yanıt kaydedilmedi.</numerusform>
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
        <translation>Bir renge tıklayın ve dinleyin.</translation>
    </message>
    <message>
        <source>Wijs de juiste kleur aan.</source>
        <translation>Doğru rengi gösterin.</translation>
    </message>
    <message>
        <source>Wijs de &apos;zelfde&apos; kleuren aan.</source>
        <translation>&apos;Aynı&apos; renkleri gösterin.</translation>
    </message>
</context>
<context>
    <name>Voortgang</name>
    <message>
        <source>%1 gekozen voor %2: %3x</source>
        <translation>%2 yerine %1 seçildi: %3 kez</translation>
    </message>
</context>
<context>
    <name>kleuren</name>
    <message>
        <source>Tintavo kon niet gestart worden.

Er is gezocht naar het programma &quot;tintavo&quot; in deze mappen:
</source>
        <translation>Tintavo başlatılamadı.

&quot;tintavo&quot; programı şu klasörlerde arandı:
</translation>
    </message>
    <message>
        <source>

Installeer Tintavo opnieuw, of zet de map met &quot;tintavo&quot; in het zoekpad (PATH).</source>
        <translation>

Tintavo&apos;yu yeniden kurun ya da &quot;tintavo&quot; programının bulunduğu klasörü arama yoluna (PATH) ekleyin.</translation>
    </message>
</context>
<context>
    <name>setup</name>
    <message>
        <source>Tintavo nu starten?</source>
        <translation>Tintavo açılsın mı?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>Neen</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>De file %1 is niet gevonden</source>
        <translation>%1 dosyası bulunamadı</translation>
    </message>
    <message>
        <source>Tintavo kon niet op het bureaublad gezet worden.</source>
        <translation>Tintavo masaüstüne eklenemedi.</translation>
    </message>
</context>
<context>
    <name>tintavo::Groepspaneel</name>
    <message>
        <source>%1 kent %2.</source>
        <translation>%1, %2 rengini biliyor.</translation>
    </message>
    <message>
        <source>%1 kent %2 nog niet zeker.</source>
        <translation>%1, %2 rengini henüz tam bilmiyor.</translation>
    </message>
    <message>
        <source>%1 is %2 nog niet gevraagd.</source>
        <translation>%1 çocuğuna %2 henüz sorulmadı.</translation>
    </message>
    <message>
        <source>Wat kent de groep?</source>
        <translation>Grup neleri biliyor?</translation>
    </message>
    <message>
        <source>Terug</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Terug naar het overzicht van één kind</source>
        <translation>Tek bir çocuğun özetine dön</translation>
    </message>
    <message>
        <source>Op naam</source>
        <translation>Ada göre</translation>
    </message>
    <message>
        <source>Op aantal bekend</source>
        <translation>Bilinen renklere göre</translation>
    </message>
    <message>
        <source>Exporteren</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>De tabel van de groep bewaren als CSV-bestand</source>
        <translation>Grubun tablosunu CSV dosyası olarak kaydet</translation>
    </message>
    <message>
        <source>De antwoorden worden gelezen.</source>
        <translation>Yanıtlar okunuyor.</translation>
    </message>
    <message>
        <source>✓ groen: kent de kleur (de laatste 3 vragen goed).   ? oranje: nog niet zeker.   – grijs: nog niet gevraagd.   Klik op een rij voor het overzicht van dat kind.</source>
        <translation>✓ yeşil: rengi biliyor (son 3 soru doğru).   ? turuncu: henüz emin değil.   – gri: henüz sorulmadı.   O çocuğun özeti için bir satıra tıklayın.</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Çocuk</translation>
    </message>
    <message>
        <source>7 dagen</source>
        <translation>7 gün</translation>
    </message>
    <message>
        <source>Antwoorden in de laatste 7 dagen</source>
        <translation>Son 7 gündeki yanıtlar</translation>
    </message>
    <message>
        <source>Bekend</source>
        <translation>Bilinen</translation>
    </message>
    <message>
        <source>Aantal kleuren dat het kind kent</source>
        <translation>Çocuğun bildiği renk sayısı</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n antwoorden in de laatste 7 dagen.</source>
        <translation>
            <numerusform>%1: son 7 günde %n yanıt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 kent %n kleuren.</source>
        <translation>
            <numerusform>%1 %n renk biliyor.</numerusform>
        </translation>
    </message>
    <message>
        <source>De groep exporteren</source>
        <translation>Grubu dışa aktar</translation>
    </message>
    <message>
        <source>CSV-bestand (*.csv)</source>
        <translation>CSV dosyası (*.csv)</translation>
    </message>
    <message>
        <source>De tabel van de groep staat in &quot;%1&quot;.</source>
        <translation>Grubun tablosu &quot;%1&quot; dosyasında.</translation>
    </message>
    <message>
        <source>Het bestand &quot;%1&quot; kon niet worden geschreven.</source>
        <translation>&quot;%1&quot; dosyası yazılamadı.</translation>
    </message>
</context>
<context>
    <name>tintavo::Kindkeuze</name>
    <message>
        <source>Wie speelt er?</source>
        <translation>Kim oynuyor?</translation>
    </message>
</context>
<context>
    <name>tintavo::Kindslot</name>
    <message>
        <source>Volwassene: houd STOP 2 seconden vast, tik dan 1, 2, 3, 4</source>
        <translation>Yetişkin: DUR&apos;a 2 saniye basılı tutun, sonra 1, 2, 3, 4&apos;e dokunun</translation>
    </message>
</context>
<context>
    <name>tintavo::StemVenster</name>
    <message>
        <source>Niets gehoord. Probeer opnieuw.</source>
        <translation>Hiç ses duyulmadı. Yeniden deneyin.</translation>
    </message>
    <message>
        <source>Kan niet schrijven in de map %1.</source>
        <translation>%1 klasörüne yazılamıyor.</translation>
    </message>
    <message>
        <source>De schijf is vol: de opname is niet bewaard in de map %1.</source>
        <translation>Disk dolu: kayıt %1 klasörüne saklanamadı.</translation>
    </message>
    <message>
        <source>Kan de opname niet bewaren in de map %1.</source>
        <translation>Kayıt %1 klasörüne saklanamadı.</translation>
    </message>
    <message>
        <source>Te luid opgenomen; iets verder van de microfoon.</source>
        <translation>Ses çok yüksek kaydedildi; mikrofondan biraz uzaklaşın.</translation>
    </message>
    <message>
        <source>%1 is opgenomen.</source>
        <translation>%1 kaydedildi.</translation>
    </message>
    <message>
        <source>eigen stem</source>
        <translation>kendi sesiniz</translation>
    </message>
    <message>
        <source>ingebouwde stem</source>
        <translation>yerleşik ses</translation>
    </message>
    <message>
        <source>Geen microfoon gevonden.</source>
        <translation>Mikrofon bulunamadı.</translation>
    </message>
    <message>
        <source>De microfoon is weggevallen. Probeer opnieuw.</source>
        <translation>Mikrofonun bağlantısı kesildi. Yeniden deneyin.</translation>
    </message>
    <message>
        <source>Kan %1 niet wissen.</source>
        <translation>%1 silinemedi.</translation>
    </message>
    <message>
        <source>%1: weer de ingebouwde stem.</source>
        <translation>%1: yeniden yerleşik ses.</translation>
    </message>
    <message>
        <source>Tintavo: eigen stem</source>
        <translation>Tintavo: kendi sesiniz</translation>
    </message>
    <message>
        <source>Spreek de namen zelf in: een kind leert het best van een stem die het kent. Druk op Opnemen, zeg de naam, en wacht even: de opname stopt vanzelf.</source>
        <translation>Adları kendi sesinizle kaydedin: çocuk en iyi tanıdığı bir sesten öğrenir. &apos;Kaydet&apos; düğmesine basın, adı söyleyin ve biraz bekleyin: kayıt kendiliğinden durur.</translation>
    </message>
    <message>
        <source>Afspelen</source>
        <translation>Oynat</translation>
    </message>
    <message>
        <source>Standaard</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Wist de eigen opname: dan klinkt weer de ingebouwde stem</source>
        <translation>Kendi kaydınızı siler: yeniden yerleşik ses duyulur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>Nee</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Dur</translation>
    </message>
    <message>
        <source>Opnemen</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>De eigen opname van %1 wissen? Dan klinkt weer de ingebouwde stem.</source>
        <translation>%1 için kendi kaydınız silinsin mi? Yeniden yerleşik ses duyulur.</translation>
    </message>
</context>
<context>
    <name>tintavo::TForm1</name>
    <message>
        <source>Gewone kleuren</source>
        <translation>Normal renkler</translation>
    </message>
    <message>
        <source>Lichte kleuren</source>
        <translation>Açık renkler</translation>
    </message>
    <message>
        <source>Donkere kleuren</source>
        <translation>Koyu renkler</translation>
    </message>
    <message>
        <source>Leerproces 1 (Klik op een kleur en luister /lees hoe de kleur noemt)</source>
        <translation>Öğrenme 1 (Bir renge tıklayın, adını dinleyin ya da okuyun)</translation>
    </message>
    <message>
        <source>Leerproces 2 (Luister/lees de kleurnaam en duid de genoemde kleur aan)</source>
        <translation>Öğrenme 2 (Rengin adını dinleyin ya da okuyun ve o rengi gösterin)</translation>
    </message>
    <message>
        <source>Oefening 1 (Zelfde actie als leerproces 2, met dit verschil dat de kleuren willekeurig door elkaar staan)</source>
        <translation>Alıştırma 1 (Öğrenme 2 ile aynı, ancak renkler rastgele karıştırılmış)</translation>
    </message>
    <message>
        <source>Oefening 2 (Wijs de &apos;zelfde&apos; kleuren aan)</source>
        <translation>Alıştırma 2 (&apos;Aynı&apos; renkleri gösterin)</translation>
    </message>
    <message>
        <source>Klik hier voor de volgende opdracht</source>
        <translation>Sonraki soru için buraya tıklayın</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>İletişim</translation>
    </message>
    <message>
        <source>Opties kleuren</source>
        <translation>Renk ayarları</translation>
    </message>
    <message>
        <source>Instellingen voor het aantal te gebruiken kleuren  tijdens het leerproces</source>
        <translation>Öğrenirken hangi renklerin kullanılacağını seçin</translation>
    </message>
    <message>
        <source>Geen Geluid</source>
        <translation>Sesi kapat</translation>
    </message>
    <message>
        <source>Geluid aan</source>
        <translation>Ses açık</translation>
    </message>
    <message>
        <source>Geluid</source>
        <translation>Sesi aç</translation>
    </message>
    <message>
        <source>Geluid uit</source>
        <translation>Ses kapalı</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>DUR</translation>
    </message>
    <message>
        <source>Programma afsluiten</source>
        <translation>Programı kapat</translation>
    </message>
    <message>
        <source>Kindslot</source>
        <translation>Çocuk kilidi</translation>
    </message>
    <message>
        <source>Knoppen voor volwassenen werken pas na 2 seconden vasthouden</source>
        <translation>Yetişkin düğmeleri ancak 2 saniye basılı tutulunca çalışır</translation>
    </message>
    <message>
        <source>Voortgang</source>
        <translation>İlerleme</translation>
    </message>
    <message>
        <source>Wat kent het kind? Antwoorden, kinderen en instellingen</source>
        <translation>Çocuk neleri biliyor? Yanıtlar, çocuklar ve ayarlar</translation>
    </message>
    <message>
        <source>Taal</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>De taal van alles wat een volwassene leest; de kleuren blijven Nederlands</source>
        <translation>Yetişkinin okuduğu her şeyin dili; renkler Hollandaca kalır</translation>
    </message>
    <message>
        <source>Vertaling tonen</source>
        <translation>Çeviriyi göster</translation>
    </message>
    <message>
        <source>Onder de Nederlandse naam van een kleur die naam in uw taal</source>
        <translation>Rengin Hollandaca adının altında, sizin dilinizdeki adı</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Klik hier</source>
        <translation>Buraya tıklayın</translation>
    </message>
    <message>
        <source>Vul uw emailadres in. U krijgt een kopie in uw mailbox.</source>
        <translation>E-posta adresinizi yazın. Mesajın bir kopyası posta kutunuza gelecek.</translation>
    </message>
    <message>
        <source>Verzenden</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>tintavo::Toepassing</name>
    <message>
        <source>Er is een onverwachte fout opgetreden.</source>
        <translation>Beklenmeyen bir hata oluştu.</translation>
    </message>
</context>
<context>
    <name>tintavo::Voortgangpaneel</name>
    <message>
        <source>%1: nog niet gevraagd.</source>
        <translation>%1: henüz sorulmadı.</translation>
    </message>
    <message>
        <source>kent de kleur</source>
        <translation>rengi biliyor</translation>
    </message>
    <message>
        <source>nog niet zeker</source>
        <translation>henüz emin değil</translation>
    </message>
    <message>
        <source>%1: %2. Laatste 7 dagen %3 van %4 goed, in totaal %5 van %6 goed.</source>
        <translation>%1: %2. Son 7 günde %4 sorudan %3 doğru, toplamda %6 sorudan %5 doğru.</translation>
    </message>
    <message>
        <source>7 d: %1/%2</source>
        <translation>7 g: %1/%2</translation>
    </message>
    <message>
        <source>Een naam heeft ten hoogste %1 tekens; deze heeft er %2.</source>
        <translation>Bir ad en fazla %1 karakter olabilir; bu adda %2 karakter var.</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Çocuk:</translation>
    </message>
    <message>
        <source>Laat spelen</source>
        <translation>Oynasın</translation>
    </message>
    <message>
        <source>Verwijderen</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Naam</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Nieuw kind</source>
        <translation>Yeni çocuk</translation>
    </message>
    <message>
        <source>Naam wijzigen</source>
        <translation>Adı değiştir</translation>
    </message>
    <message>
        <source>Antwoorden bijhouden</source>
        <translation>Yanıtları kaydet</translation>
    </message>
    <message>
        <source>Moeilijke kleuren vaker</source>
        <translation>Zor renkler daha sık</translation>
    </message>
    <message>
        <source>Bij Aanwijzen en Oefening 1 komen kleuren die het kind de laatste keren fout had vaker terug.</source>
        <translation>&apos;Göster&apos; ve &apos;Alıştırma 1&apos; bölümlerinde, çocuğun son zamanlarda yanlış bildiği renkler daha sık gelir.</translation>
    </message>
    <message>
        <source>De antwoorden worden gelezen.</source>
        <translation>Yanıtlar okunuyor.</translation>
    </message>
    <message>
        <source>Groen: kent de kleur (de laatste 3 vragen goed).   Oranje: nog niet zeker.   Grijs: nog niet gevraagd.</source>
        <translation>Yeşil: rengi biliyor (son 3 soru doğru).   Turuncu: henüz emin değil.   Gri: henüz sorulmadı.</translation>
    </message>
    <message>
        <source>Exporteren</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>Alle antwoorden van dit kind bewaren als CSV-bestand</source>
        <translation>Bu çocuğun bütün yanıtlarını CSV dosyası olarak kaydet</translation>
    </message>
    <message>
        <source>Alles vergeten</source>
        <translation>Hepsini unut</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>Nee</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Typ eerst een naam die nog niet gebruikt wordt.</source>
        <translation>Önce henüz kullanılmayan bir ad yazın.</translation>
    </message>
    <message>
        <source>Typ eerst de nieuwe naam, een die nog niet gebruikt wordt.</source>
        <translation>Önce yeni adı yazın; henüz kullanılmayan bir ad olsun.</translation>
    </message>
    <message>
        <source>%1 verwijderen, met alle antwoorden?</source>
        <translation>%1 adlı çocuk bütün yanıtlarıyla birlikte silinsin mi?</translation>
    </message>
    <message>
        <source>Alle antwoorden van %1 vergeten?</source>
        <translation>%1 adlı çocuğun bütün yanıtları unutulsun mu?</translation>
    </message>
    <message>
        <source>Antwoorden exporteren</source>
        <translation>Yanıtları dışa aktar</translation>
    </message>
    <message>
        <source>CSV-bestand (*.csv)</source>
        <translation>CSV dosyası (*.csv)</translation>
    </message>
    <message>
        <source>Wat kent %1?</source>
        <translation>%1 neleri biliyor?</translation>
    </message>
    <message>
        <source>Nu speelt: %1</source>
        <translation>Şimdi oynayan: %1</translation>
    </message>
    <message>
        <source>Vaak verwisseld</source>
        <translation>Sık karıştırılanlar</translation>
    </message>
    <message>
        <source>Nog niets verwisseld.</source>
        <translation>Henüz karıştırılan renk yok.</translation>
    </message>
    <message>
        <source>Gespeelde dagen</source>
        <translation>Oynanan günler</translation>
    </message>
    <message>
        <source>%1: %2 goed, %3 fout</source>
        <translation>%1: %2 doğru, %3 yanlış</translation>
    </message>
    <message numerus="yes">
        <source>en nog %n dagen eerder</source>
        <translation>
            <numerusform>ve daha önceki %n gün</numerusform>
        </translation>
    </message>
    <message>
        <source>Nog niet gespeeld.</source>
        <translation>Henüz oynanmadı.</translation>
    </message>
    <message>
        <source>De antwoorden van %1 staan in &quot;%2&quot;.</source>
        <translation>%1 adlı çocuğun yanıtları &quot;%2&quot; dosyasında.</translation>
    </message>
    <message>
        <source>Het bestand &quot;%1&quot; kon niet worden geschreven.</source>
        <translation>&quot;%1&quot; dosyası yazılamadı.</translation>
    </message>
    <message>
        <source>Plaatje</source>
        <translation>Resim</translation>
    </message>
    <message>
        <source>Groep inlezen</source>
        <translation>Grubu içe aktar</translation>
    </message>
    <message>
        <source>Namen van kinderen toevoegen uit een tekst- of CSV-bestand</source>
        <translation>Çocukların adlarını bir metin ya da CSV dosyasından ekle</translation>
    </message>
    <message>
        <source>Wat kent de groep?</source>
        <translation>Grup neleri biliyor?</translation>
    </message>
    <message>
        <source>Toevoegen</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Lijst met namen (*.txt *.csv);;Alle bestanden (*)</source>
        <translation>Ad listesi (*.txt *.csv);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Het bestand &quot;%1&quot; kon niet worden gelezen; er is niemand toegevoegd.</source>
        <translation>&quot;%1&quot; dosyası okunamadı; kimse eklenmedi.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is te groot voor een lijst met namen; er is niemand toegevoegd.</source>
        <translation>&quot;%1&quot; bir ad listesi için fazla büyük; kimse eklenmedi.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is geen tekst in UTF-8; er is niemand toegevoegd.</source>
        <translation>&quot;%1&quot; UTF-8 metni değil; kimse eklenmedi.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; heeft meer dan 10.000 regels; er is niemand toegevoegd.</source>
        <translation>&quot;%1&quot; dosyasında 10.000&apos;den fazla satır var; kimse eklenmedi.</translation>
    </message>
    <message>
        <source>Een groep heeft ten hoogste %1 kinderen. De lijst heeft %2 nieuwe namen en er kunnen er nog %3 bij; er is niemand toegevoegd.</source>
        <translation>Bir grupta en fazla %1 çocuk olabilir. Listede %2 yeni ad var, %3 çocuk daha eklenebilir; kimse eklenmedi.</translation>
    </message>
    <message numerus="yes">
        <source>Nieuw: %n</source>
        <translation>
            <numerusform>Yeni: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Al in de groep, blijven zoals ze zijn: %n</source>
        <translation>
            <numerusform>Zaten grupta, oldukları gibi kalır: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Niet gebruikt: %n</source>
        <translation>
            <numerusform>Kullanılmadı: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Regel %1: %2</source>
        <translation>Satır %1: %2</translation>
    </message>
    <message>
        <source>geen naam</source>
        <translation>ad değil</translation>
    </message>
    <message>
        <source>Er staan geen nieuwe namen in &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; içinde yeni ad yok.</translation>
    </message>
    <message>
        <source>Uit &quot;%1&quot; komen erbij:</source>
        <translation>&quot;%1&quot; dosyasından eklenecekler:</translation>
    </message>
    <message>
        <source>Er is niemand toegevoegd.</source>
        <translation>Kimse eklenmedi.</translation>
    </message>
    <message numerus="yes">
        <source>%n kinderen toegevoegd.</source>
        <translation>
            <numerusform>%n çocuk eklendi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Een groep heeft ten hoogste %1 kinderen; verwijder er eerst een.</source>
        <translation>Bir grupta en fazla %1 çocuk olabilir; önce birini silin.</translation>
    </message>
    <message>
        <source>Gedeelde opslag</source>
        <translation>Ortak kayıt</translation>
    </message>
    <message>
        <source>De antwoorden van alle computers van een school samen bewaren</source>
        <translation>Bir okulun bütün bilgisayarlarının yanıtlarını birlikte sakla</translation>
    </message>
    <message>
        <source>Met een gedeelde opslag bewaren alle computers van een school de antwoorden en de groep samen, in een PostgreSQL-database. Elke computer bewaart elk antwoord eerst zelf en stuurt het daarna door; zonder netwerk wachten de antwoorden hier.

Plak hieronder de regel die &quot;tintavo-klas opzetten&quot; gaf. Het wachtwoord staat niet in die regel: zet het op deze computer met &quot;tintavo-klas wachtwoord&quot;. Laat het veld leeg om de antwoorden alleen op deze computer te bewaren.</source>
        <translation>Ortak kayıtla bir okulun bütün bilgisayarları yanıtları ve grubu birlikte, bir PostgreSQL veritabanında saklar. Her bilgisayar her yanıtı önce kendisi kaydeder, sonra iletir; ağ yokken yanıtlar burada bekler.

&quot;tintavo-klas opzetten&quot; komutunun verdiği satırı aşağıya yapıştırın. Parola bu satırda yok: onu bu bilgisayarda &quot;tintavo-klas wachtwoord&quot; ile yazın. Yanıtları yalnızca bu bilgisayarda kaydetmek için alanı boş bırakın.</translation>
    </message>
    <message>
        <source>Gedeelde opslag:</source>
        <translation>Ortak kayıt:</translation>
    </message>
    <message>
        <source>host=server dbname=tintavo user=tintavo_computer</source>
        <translation>host=server dbname=tintavo user=tintavo_computer</translation>
    </message>
    <message>
        <source>Bewaren</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Er is geen gedeelde opslag: de antwoorden worden alleen op deze computer bewaard.</source>
        <translation>Ortak kayıt yok: yanıtlar yalnızca bu bilgisayarda kaydediliyor.</translation>
    </message>
    <message>
        <source>De gedeelde opslag is bereikt: hier staan de antwoorden van alle computers.</source>
        <translation>Ortak kayda ulaşıldı: burada bütün bilgisayarların yanıtları var.</translation>
    </message>
    <message>
        <source>Tintavo maakt verbinding met de gedeelde opslag.</source>
        <translation>Tintavo ortak kayda bağlanıyor.</translation>
    </message>
</context>
</TS>
