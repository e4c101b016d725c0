<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>CLoadingThread</name>
    <message>
        <source>Loading file,please wait...</source>
        <translation>Dosya açılıyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>Dosya açılamıyor!</translation>
    </message>
    <message>
        <source>Error file !</source>
        <translation>Hatalı dosya!</translation>
    </message>
    <message numerus="yes">
        <source>Damaged: %1 bytes skipped</source>
        <translation>
            <numerusform>Hasarlı: %1 bayt atlandı</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Chapters</name>
    <message>
        <source>Near camera joined</source>
        <translation>Yerel kamera katıldı</translation>
    </message>
    <message>
        <source>Near camera left</source>
        <translation>Yerel kamera ayrıldı</translation>
    </message>
    <message>
        <source>Far camera joined</source>
        <translation>Uzak kamera katıldı</translation>
    </message>
    <message>
        <source>Far camera left</source>
        <translation>Uzak kamera ayrıldı</translation>
    </message>
    <message>
        <source>Content sharing started</source>
        <translation>İçerik paylaşımı başladı</translation>
    </message>
    <message>
        <source>Content sharing stopped</source>
        <translation>İçerik paylaşımı durdu</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlangıç</translation>
    </message>
</context>
<context>
    <name>ConvertAndUpload</name>
    <message>
        <source>Convert &amp; Upload</source>
        <translation>Dönüştür ve Yükle</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Dönüştür</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Yükle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Conversion completed.</source>
        <translation>Dönüştürme tamamlandı.</translation>
    </message>
    <message>
        <source>Uploading completed.</source>
        <translation>Yükleme tamamlandı.</translation>
    </message>
    <message>
        <source>Uploading canceled.</source>
        <translation>Yükleme iptal edildi.</translation>
    </message>
    <message>
        <source>Uploading failed.</source>
        <translation>Yükleme başarısız oldu.</translation>
    </message>
</context>
<context>
    <name>DestinationCheck</name>
    <message>
        <source>Choose a destination folder for the converted files.</source>
        <translation>Dönüştürülen dosyalar için bir hedef klasör seçin.</translation>
    </message>
    <message>
        <source>The destination folder %1 does not exist. Choose another folder or create it.</source>
        <translation>%1 hedef klasörü yok. Başka bir klasör seçin veya bu klasörü oluşturun.</translation>
    </message>
    <message>
        <source>The destination %1 is a file, not a folder. Choose a folder.</source>
        <translation>%1 hedefi bir klasör değil, bir dosya. Bir klasör seçin.</translation>
    </message>
    <message>
        <source>No files can be created in the destination folder %1: it is read-only or you may not write there. Choose another folder.</source>
        <translation>%1 hedef klasöründe dosya oluşturulamıyor: klasör salt okunur veya oraya yazma izniniz yok. Başka bir klasör seçin.</translation>
    </message>
    <message>
        <source>The destination folder %1 has %2 MB free, but this conversion needs about %3 MB. Free some space or choose another folder.</source>
        <translation>%1 hedef klasöründe %2 MB boş alan var, ancak bu dönüştürme yaklaşık %3 MB gerektiriyor. Yer açın veya başka bir klasör seçin.</translation>
    </message>
    <message>
        <source>The destination folder %1 went away during the conversion; nothing was saved.</source>
        <translation>%1 hedef klasörü dönüştürme sırasında kayboldu; hiçbir şey kaydedilmedi.</translation>
    </message>
    <message>
        <source>The destination folder %1 stopped taking files during the conversion; nothing was saved.</source>
        <translation>%1 hedef klasörü dönüştürme sırasında dosya kabul etmez oldu; hiçbir şey kaydedilmedi.</translation>
    </message>
</context>
<context>
    <name>IfUploadManager</name>
    <message>
        <source>Zidadarero does not have permission to upload files to your account. Do you want to grant permission to Zidadarero?</source>
        <translation>Zidadarero&apos;nun hesabınıza dosya yükleme izni yok. Zidadarero&apos;ya izin vermek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Connection time out</source>
        <translation>Bağlantı zaman aşımına uğradı</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>Ağ hatası!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login Dropbox again!</source>
        <translation>Kullanıcı profili tutarsız, lütfen Dropbox&apos;a yeniden giriş yapın!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login Google Drive again!</source>
        <translation>Kullanıcı profili tutarsız, lütfen Google Drive&apos;a yeniden giriş yapın!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login YouTube again!</source>
        <translation>Kullanıcı profili tutarsız, lütfen YouTube&apos;a yeniden giriş yapın!</translation>
    </message>
    <message>
        <source>%1 refused the upload: the account&apos;s quota is used up. Free some space or try again later.</source>
        <translation>%1 yüklemeyi reddetti: hesabın kotası doldu. Yer açın veya daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>%1 refused the upload: too many requests in a short time, even after waiting. Try again later.</source>
        <translation>%1 yüklemeyi reddetti: kısa sürede çok fazla istek, beklemeden sonra bile. Daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>This installation of the program has no client credentials for %1, so accounts cannot be linked and nothing can be uploaded there.

For whoever installs the program: register a client with %1 (the README explains how), then set %2 and %3, or %4 and %5 in the credentials file %6.</source>
        <translation>Programın bu kurulumunda %1 için istemci kimlik bilgileri yok; bu yüzden hesap bağlanamaz ve oraya hiçbir şey yüklenemez.

Programı kuran kişi için: %1 üzerinde bir istemci kaydedin (README nasıl yapılacağını anlatır), ardından %2 ve %3 değerlerini veya %6 kimlik bilgileri dosyasında %4 ve %5 anahtarlarını ayarlayın.</translation>
    </message>
    <message>
        <source>%1 sent the request on to another site. It was not followed, so that the account&apos;s authorisation stays with %1.</source>
        <translation>%1 isteği başka bir siteye yönlendirdi. Hesabın yetkisi %1 üzerinde kalsın diye bu yönlendirme izlenmedi.</translation>
    </message>
</context>
<context>
    <name>LumoConvert</name>
    <message>
        <source>File information</source>
        <translation>Dosya bilgileri</translation>
    </message>
    <message>
        <source>Video stream number:</source>
        <translation>Video akışı sayısı:</translation>
    </message>
    <message>
        <source>Video stream type:</source>
        <translation>Video akışı türü:</translation>
    </message>
    <message>
        <source>Conversion Settings</source>
        <translation>Dönüştürme Ayarları</translation>
    </message>
    <message>
        <source>File Source:</source>
        <translation>Kaynak dosya:</translation>
    </message>
    <message>
        <source>Choose Destination:</source>
        <translation>Hedef seçin:</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Çıkış biçimi:</translation>
    </message>
    <message>
        <source>Embed time label</source>
        <translation>Zaman etiketini göm</translation>
    </message>
    <message>
        <source>Select layouts(If none selected, will be default):</source>
        <translation>Düzenleri seçin (hiçbiri seçilmezse varsayılan kullanılır):</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Yükle</translation>
    </message>
    <message>
        <source>Select online services for sharing your items.</source>
        <translation>Öğelerinizi paylaşmak için çevrimiçi hizmetleri seçin.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Destination search / Browse Destination:</source>
        <translation>Hedef ara / Hedefe göz at:</translation>
    </message>
    <message>
        <source>Single select!</source>
        <translation>Tekli seçim!</translation>
    </message>
    <message>
        <source>Press Ctrl for multi-select!</source>
        <translation>Çoklu seçim için Ctrl tuşunu basılı tutun!</translation>
    </message>
    <message>
        <source>Existing file</source>
        <translation>Dosya mevcut</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Should load a lumo file first.</source>
        <translation>Önce bir Lumo dosyası açın.</translation>
    </message>
    <message>
        <source>There is no more space of disk for conversion!</source>
        <translation>Dönüştürme için diskte yeterli alan yok!</translation>
    </message>
    <message>
        <source>Parsing file:</source>
        <translation>Dosya ayrıştırılıyor:</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Geçen süre</translation>
    </message>
    <message>
        <source>Canceling:</source>
        <translation>İptal ediliyor:</translation>
    </message>
    <message>
        <source>Transcoding file:</source>
        <translation>Dosya kodlanıyor:</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Kalan süre</translation>
    </message>
    <message>
        <source>Writing file:</source>
        <translation>Dosya yazılıyor:</translation>
    </message>
    <message>
        <source>File Converting Canceled !</source>
        <translation>Dosya dönüştürme iptal edildi!</translation>
    </message>
    <message>
        <source>None file to be converted</source>
        <translation>Dönüştürülecek dosya yok</translation>
    </message>
    <message>
        <source>Error file !</source>
        <translation>Hatalı dosya!</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>Dosya açılamıyor!</translation>
    </message>
    <message>
        <source>Fail to convert file!</source>
        <translation>Dosya dönüştürülemedi!</translation>
    </message>
    <message>
        <source>Wrong output directory.</source>
        <translation>Yanlış çıkış klasörü.</translation>
    </message>
    <message>
        <source>Wrong input directory</source>
        <translation>Yanlış giriş klasörü</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Beklenmeyen hata</translation>
    </message>
    <message>
        <source>Can&apos;t open layout.ini!</source>
        <translation>layout.ini açılamıyor!</translation>
    </message>
    <message>
        <source>Can&apos;t open directory of user&apos;s folder!</source>
        <translation>Kullanıcının klasörü açılamıyor!</translation>
    </message>
    <message>
        <source>There is no more space of disk with user&apos;s folder!</source>
        <translation>Kullanıcının klasöründe yeterli disk alanı yok!</translation>
    </message>
    <message>
        <source>Fail to parse .lumo file!</source>
        <translation>.lumo dosyası ayrıştırılamadı!</translation>
    </message>
    <message>
        <source>Fail to build .mov file!</source>
        <translation>.mov dosyası oluşturulamadı!</translation>
    </message>
    <message>
        <source>Can&apos;t convert file with format H261.</source>
        <translation>H.261 biçimindeki dosyalar dönüştürülemez.</translation>
    </message>
    <message>
        <source>Converting %1, please wait...</source>
        <translation>%1 dönüştürülüyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Do you want to replace the file %1?</source>
        <translation>%1 dosyasını değiştirmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>No local port is free for the conversion&apos;s progress.</source>
        <translation>Dönüştürme ilerlemesi için boş yerel bağlantı noktası yok.</translation>
    </message>
    <message>
        <source>Memory limit:</source>
        <translation>Bellek sınırı:</translation>
    </message>
    <message>
        <source>Memory the conversion may use. The default is a quarter of this computer&apos;s memory, from 400 MB to 4096 MB.</source>
        <translation>Dönüştürmenin kullanabileceği bellek. Varsayılan, bu bilgisayarın belleğinin dörtte biridir; 400 MB ile 4096 MB arası.</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Yerel</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Uzak</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>İçerik</translation>
    </message>
    <message>
        <source>The output file %1 cannot be created.</source>
        <translation>%1 çıktı dosyası oluşturulamıyor.</translation>
    </message>
    <message>
        <source>M4A (sound only)</source>
        <translation>M4A (yalnızca ses)</translation>
    </message>
    <message>
        <source>WAV (sound only)</source>
        <translation>WAV (yalnızca ses)</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Aralık:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bitiş</translation>
    </message>
    <message>
        <source>start</source>
        <translation>baş</translation>
    </message>
    <message>
        <source>end</source>
        <translation>son</translation>
    </message>
    <message>
        <source>Seconds, or [h:]mm:ss; empty: the whole recording</source>
        <translation>Saniye veya [s:]dd:ss; boş: kaydın tamamı</translation>
    </message>
    <message>
        <source>Player position</source>
        <translation>Oynatıcı konumu</translation>
    </message>
    <message>
        <source>From where the player is in this recording</source>
        <translation>Oynatıcının bu kayıtta bulunduğu yerden</translation>
    </message>
    <message>
        <source>The player is not playing this recording.</source>
        <translation>Oynatıcı bu kaydı oynatmıyor.</translation>
    </message>
    <message>
        <source>%1 is not a time: write seconds, or [h:]mm:ss.</source>
        <translation>%1 bir zaman değil: saniye veya [s:]dd:ss yazın.</translation>
    </message>
    <message>
        <source>The range must start before it ends, within the recording (%1).</source>
        <translation>Aralık bitmeden başlamalı ve kaydın içinde olmalıdır (%1).</translation>
    </message>
    <message>
        <source>The range lies outside the recording.</source>
        <translation>Aralık kaydın dışında.</translation>
    </message>
    <message>
        <source>Converting %1 (%2 of %3), please wait...</source>
        <translation>%1 dönüştürülüyor (%2 / %3), lütfen bekleyin...</translation>
    </message>
    <message>
        <source>%1 recordings</source>
        <translation>%1 kayıt</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>bekliyor</translation>
    </message>
    <message>
        <source>converting</source>
        <translation>dönüştürülüyor</translation>
    </message>
    <message>
        <source>done</source>
        <translation>tamam</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>başarısız</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>iptal edildi</translation>
    </message>
</context>
<context>
    <name>LumoConvert_thread</name>
    <message>
        <source>Can&apos;t start the converter.</source>
        <translation>Dönüştürücü başlatılamıyor.</translation>
    </message>
    <message>
        <source>None file to be converted</source>
        <translation>Dönüştürülecek dosya yok</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>The username or password is incorrect</source>
        <translation>Kullanıcı adı veya parola yanlış</translation>
    </message>
    <message>
        <source>LumoConvert.exe has been called by other application!</source>
        <translation>LumoConvert.exe zaten başka bir uygulama tarafından kullanılıyor!</translation>
    </message>
    <message>
        <source>No files to upload!</source>
        <translation>Yüklenecek dosya yok!</translation>
    </message>
    <message>
        <source>Should select effective services!</source>
        <translation>Lütfen geçerli hizmetleri seçin!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Bağlanıyor</translation>
    </message>
    <message>
        <source>Request token...</source>
        <translation>Belirteç isteniyor...</translation>
    </message>
    <message>
        <source>Request token Failed!</source>
        <translation>Belirteç isteği başarısız oldu!</translation>
    </message>
    <message>
        <source>Request token Complete!</source>
        <translation>Belirteç isteği tamamlandı!</translation>
    </message>
</context>
<context>
    <name>RecordingMarks</name>
    <message>
        <source>Content shared at %1</source>
        <translation>İçerik paylaşımı: %1</translation>
    </message>
    <message>
        <source>Content stopped at %1</source>
        <translation>İçerik paylaşımı bitti: %1</translation>
    </message>
    <message>
        <source>Far camera at %1</source>
        <translation>Uzak kamera: %1</translation>
    </message>
    <message>
        <source>Far camera left at %1</source>
        <translation>Uzak kamera ayrıldı: %1</translation>
    </message>
    <message>
        <source>Near camera at %1</source>
        <translation>Yerel kamera: %1</translation>
    </message>
    <message>
        <source>Near camera left at %1</source>
        <translation>Yerel kamera ayrıldı: %1</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>İşaretler</translation>
    </message>
</context>
<context>
    <name>ResultMessage</name>
    <message>
        <source>%1 files in %2</source>
        <translation>%2 içinde %1 dosya</translation>
    </message>
    <message>
        <source>The recording is damaged: %1 bytes could not be read and were skipped.</source>
        <translation>Kayıt hasarlı: %1 bayt okunamadı ve atlandı.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Klasörü aç</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
</context>
<context>
    <name>ServiceRow</name>
    <message>
        <source>Not linked</source>
        <translation>Bağlı değil</translation>
    </message>
    <message>
        <source>Linked</source>
        <translation>Bağlı</translation>
    </message>
    <message>
        <source>Linked: %1</source>
        <translation>Bağlı: %1</translation>
    </message>
    <message>
        <source>Link…</source>
        <translation>Bağla…</translation>
    </message>
    <message>
        <source>Link a %1 account in the settings window</source>
        <translation>Ayarlar penceresinde bir %1 hesabı bağlayın</translation>
    </message>
    <message>
        <source>Link %1</source>
        <translation>%1 bağla</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Setting</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Image Setting</source>
        <translation>Görüntü Ayarları</translation>
    </message>
    <message>
        <source>Upload Setting</source>
        <translation>Yükleme Ayarları</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>Version %1

%2</source>
        <translation>Sürüm %1

%2</translation>
    </message>
</context>
<context>
    <name>SettingsImage</name>
    <message>
        <source>Default file location</source>
        <translation>Varsayılan dosya konumu</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>Dosya Biçimi</translation>
    </message>
    <message>
        <source>Bitmaps(*.bmp)</source>
        <translation>Bit eşlemler (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG Image Files(*.jpg)</source>
        <translation>JPEG görüntüleri (*.jpg)</translation>
    </message>
    <message>
        <source>Portable Network Graphics(*.png)</source>
        <translation>PNG görüntüleri (*.png)</translation>
    </message>
    <message>
        <source>Destination search / Browse Destination:</source>
        <translation>Hedef ara / Hedefe göz at:</translation>
    </message>
</context>
<context>
    <name>SettingsUpload</name>
    <message>
        <source>Activate</source>
        <translation>Etkinleştir</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Bağlantıyı kaldır</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Klasör:</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Bağla</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>The file path is too long to be handed to the running program:
%1</source>
        <translation>Dosya yolu, çalışan programa aktarılamayacak kadar uzun:
%1</translation>
    </message>
    <message>
        <source>You&apos;ve already opened this application!</source>
        <translation>Bu uygulama zaten açık!</translation>
    </message>
</context>
<context>
    <name>UiProgress</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Convert Files</source>
        <translation>Dosyaları Dönüştür</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Dönüştürülüyor</translation>
    </message>
    <message>
        <source>Upload Files</source>
        <translation>Dosyaları Yükle</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Yükleniyor...</translation>
    </message>
</context>
<context>
    <name>UiYouTubeUpload</name>
    <message>
        <source>Upload to YouTube</source>
        <translation>YouTube&apos;a yükle</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Başlık</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Anahtar kelime</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Görünürlük</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Herkese açık</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Add the chapters to the description</source>
        <translation>Bölümleri açıklamaya ekle</translation>
    </message>
</context>
<context>
    <name>UiYouTubeUploadItem</name>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Anahtar kelime</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Görünürlük</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Herkese açık</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Özel</translation>
    </message>
</context>
<context>
    <name>UploadManage</name>
    <message>
        <source>Upload</source>
        <translation>Yükle</translation>
    </message>
    <message>
        <source>Select online services for sharing your items.</source>
        <translation>Öğelerinizi paylaşmak için çevrimiçi hizmetleri seçin.</translation>
    </message>
    <message>
        <source>Google Drive</source>
        <translation>Google Drive</translation>
    </message>
    <message>
        <source>Dropbox</source>
        <translation>Dropbox</translation>
    </message>
    <message>
        <source>YouTube</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>Add items by dragging them into the box</source>
        <translation>Öğe eklemek için onları bu kutuya sürükleyin</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Support Service</source>
        <translation>Desteklenen Hizmet</translation>
    </message>
    <message>
        <source>to YouTube</source>
        <translation>YouTube&apos;a</translation>
    </message>
    <message>
        <source>to Dropbox</source>
        <translation>Dropbox&apos;a</translation>
    </message>
    <message>
        <source>to Google Drive</source>
        <translation>Google Drive&apos;a</translation>
    </message>
    <message>
        <source>Preparing upload process.</source>
        <translation>Yükleme hazırlanıyor.</translation>
    </message>
    <message>
        <source>Preparing upload file: %1</source>
        <translation>Dosya yüklemeye hazırlanıyor: %1</translation>
    </message>
    <message>
        <source>Uploading file: %1</source>
        <translation>Dosya yükleniyor: %1</translation>
    </message>
    <message>
        <source>Transporting file: %1</source>
        <translation>Dosya aktarılıyor: %1</translation>
    </message>
    <message>
        <source>Add files…</source>
        <translation>Dosya ekle…</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Dosya ekle</translation>
    </message>
    <message>
        <source>Videos, pictures and recordings</source>
        <translation>Videolar, resimler ve kayıtlar</translation>
    </message>
</context>
<context>
    <name>dazidaz_player</name>
    <message>
        <source>Start Recording</source>
        <translation>Kaydı Başlat</translation>
    </message>
    <message>
        <source>Start Export</source>
        <translation>Dışa Aktarmayı Başlat</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Lumo files (*.lumo)</source>
        <translation>Lumo dosyaları (*.lumo)</translation>
    </message>
    <message>
        <source>Should load a lumo file first.</source>
        <translation>Önce bir Lumo dosyası açın.</translation>
    </message>
    <message>
        <source>Failed to play this file!</source>
        <translation>Bu dosya oynatılamıyor!</translation>
    </message>
    <message>
        <source>Zidadarero is playing!</source>
        <translation>Zidadarero oynatıyor!</translation>
    </message>
    <message>
        <source>Please stop playing first</source>
        <translation>Lütfen önce oynatmayı durdurun</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>Dosya açılamıyor!</translation>
    </message>
    <message>
        <source>LumoConvert.exe has been called by other application!</source>
        <translation>LumoConvert.exe zaten başka bir uygulama tarafından kullanılıyor!</translation>
    </message>
    <message>
        <source>Loading file, please wait...</source>
        <translation>Dosya açılıyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Error occur when playing file:</source>
        <translation>Dosya oynatılırken hata oluştu:</translation>
    </message>
    <message>
        <source>open file</source>
        <translation>Dosya aç</translation>
    </message>
    <message>
        <source>backward</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>play</source>
        <translation>Oynat</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>ScreenShot</source>
        <translation>Ekran görüntüsü</translation>
    </message>
    <message>
        <source>change layout</source>
        <translation>Düzeni değiştir</translation>
    </message>
    <message>
        <source>Convert &amp; Upload</source>
        <translation>Dönüştür ve Yükle</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Şuraya kaydedildi: %1</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>%1 kaydedilemedi</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>ses düzeyi</translation>
    </message>
    <message>
        <source>volume (Up, Down; mute: M)</source>
        <translation>ses düzeyi (Yukarı, Aşağı; sessiz: M)</translation>
    </message>
    <message>
        <source>position</source>
        <translation>konum</translation>
    </message>
    <message>
        <source>position (Left, Right: 10 seconds)</source>
        <translation>konum (Sol, Sağ: 10 saniye)</translation>
    </message>
    <message>
        <source>video</source>
        <translation>video</translation>
    </message>
    <message>
        <source>file name</source>
        <translation>dosya adı</translation>
    </message>
    <message>
        <source>elapsed and total time</source>
        <translation>geçen ve toplam süre</translation>
    </message>
    <message>
        <source>logo</source>
        <translation>logo</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>okunuyor</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Yerel</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Uzak</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>İçerik</translation>
    </message>
    <message>
        <source>%1 large, %2 small</source>
        <translation>%1 büyük, %2 küçük</translation>
    </message>
    <message>
        <source>%1 beside %2</source>
        <translation>%1, %2 yanında</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Aç...</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Son dosyalar</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Düzen</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Anlık görüntü</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Tam ekran</translation>
    </message>
    <message>
        <source>Only recordings can be played.</source>
        <translation>Yalnızca kayıtlar oynatılabilir.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a recording (.lumo file).</source>
        <translation>&quot;%1&quot; bir kayıt değil (.lumo dosyası).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found in %2.</source>
        <translation>&quot;%1&quot;, %2 içinde bulunamadı.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file.</source>
        <translation>&quot;%1&quot; bir dosya değil.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <translation>&quot;%1&quot; okunamıyor: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a recording: it does not begin with a recording header.</source>
        <translation>&quot;%1&quot; bir kayıt değil: kayıt başlığıyla başlamıyor.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: it cannot be read past byte %2 of %3.</source>
        <translation>&quot;%1&quot; hasarlı: %3 baytın %2. baytından sonrası okunamıyor.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read.</source>
        <translation>&quot;%1&quot; okunamıyor.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be played.</source>
        <translation>&quot;%1&quot; oynatılamadı.</translation>
    </message>
    <message>
        <source>10 seconds back</source>
        <translation>10 saniye geri</translation>
    </message>
    <message>
        <source>10 seconds on</source>
        <translation>10 saniye ileri</translation>
    </message>
    <message>
        <source>Louder</source>
        <translation>Sesi aç</translation>
    </message>
    <message>
        <source>Quieter</source>
        <translation>Sesi kıs</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Sessiz</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Tam ekrandan çık</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>%1 large, %2 and %3 small</source>
        <translation>%1 büyük, %2 ve %3 küçük</translation>
    </message>
    <message>
        <source>Resumed at %1 (Home: from the start)</source>
        <translation>%1 konumundan devam edildi (Home: baştan)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hız</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Daha hızlı</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Daha yavaş</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Normal hız</translation>
    </message>
    <message>
        <source>Next mark</source>
        <translation>Sonraki işaret</translation>
    </message>
    <message>
        <source>Previous mark</source>
        <translation>Önceki işaret</translation>
    </message>
    <message>
        <source>From the start</source>
        <translation>Baştan</translation>
    </message>
    <message>
        <source>Open a recording (%1)</source>
        <translation>Bir kayıt açın (%1)</translation>
    </message>
    <message>
        <source>Recently opened:</source>
        <translation>Son açılanlar:</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>Sonraki kare</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>Önceki kare</translation>
    </message>
</context>
<context>
    <name>myListView</name>
    <message>
        <source>size:%1MB</source>
        <translation>boyut: %1 MB</translation>
    </message>
</context>
</TS>
