<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>CLoadingThread</name>
    <message>
        <source>Loading file,please wait...</source>
        <translation>Fájl betöltése, kérem, várjon...</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>A fájl nem nyitható meg!</translation>
    </message>
    <message>
        <source>Error file !</source>
        <translation>Hibás fájl!</translation>
    </message>
    <message numerus="yes">
        <source>Damaged: %1 bytes skipped</source>
        <translation>
            <numerusform>Sérült: %1 bájt kihagyva</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Chapters</name>
    <message>
        <source>Near camera joined</source>
        <translation>Helyi kamera csatlakozott</translation>
    </message>
    <message>
        <source>Near camera left</source>
        <translation>Helyi kamera kilépett</translation>
    </message>
    <message>
        <source>Far camera joined</source>
        <translation>Távoli kamera csatlakozott</translation>
    </message>
    <message>
        <source>Far camera left</source>
        <translation>Távoli kamera kilépett</translation>
    </message>
    <message>
        <source>Content sharing started</source>
        <translation>Tartalommegosztás elindult</translation>
    </message>
    <message>
        <source>Content sharing stopped</source>
        <translation>Tartalommegosztás leállt</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Kezdés</translation>
    </message>
</context>
<context>
    <name>ConvertAndUpload</name>
    <message>
        <source>Convert &amp; Upload</source>
        <translation>Konvertálás és feltöltés</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konvertálás</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Feltöltés</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Conversion completed.</source>
        <translation>A konvertálás befejeződött.</translation>
    </message>
    <message>
        <source>Uploading completed.</source>
        <translation>A feltöltés befejeződött.</translation>
    </message>
    <message>
        <source>Uploading canceled.</source>
        <translation>A feltöltés megszakítva.</translation>
    </message>
    <message>
        <source>Uploading failed.</source>
        <translation>A feltöltés sikertelen.</translation>
    </message>
</context>
<context>
    <name>DestinationCheck</name>
    <message>
        <source>Choose a destination folder for the converted files.</source>
        <translation>Válasszon célmappát az átalakított fájloknak.</translation>
    </message>
    <message>
        <source>The destination folder %1 does not exist. Choose another folder or create it.</source>
        <translation>A(z) %1 célmappa nem létezik. Válasszon másik mappát, vagy hozza létre.</translation>
    </message>
    <message>
        <source>The destination %1 is a file, not a folder. Choose a folder.</source>
        <translation>A(z) %1 cél egy fájl, nem mappa. Válasszon mappát.</translation>
    </message>
    <message>
        <source>No files can be created in the destination folder %1: it is read-only or you may not write there. Choose another folder.</source>
        <translation>A(z) %1 célmappában nem hozhatók létre fájlok: csak olvasható, vagy nincs írási joga. Válasszon másik mappát.</translation>
    </message>
    <message>
        <source>The destination folder %1 has %2 MB free, but this conversion needs about %3 MB. Free some space or choose another folder.</source>
        <translation>A(z) %1 célmappában %2 MB szabad, de ehhez az átalakításhoz körülbelül %3 MB kell. Szabadítson fel helyet, vagy válasszon másik mappát.</translation>
    </message>
    <message>
        <source>The destination folder %1 went away during the conversion; nothing was saved.</source>
        <translation>A(z) %1 célmappa eltűnt az átalakítás közben; semmi sem lett mentve.</translation>
    </message>
    <message>
        <source>The destination folder %1 stopped taking files during the conversion; nothing was saved.</source>
        <translation>A(z) %1 célmappába az átalakítás közben már nem lehetett fájlt írni; semmi sem lett mentve.</translation>
    </message>
</context>
<context>
    <name>IfUploadManager</name>
    <message>
        <source>Zidadarero does not have permission to upload files to your account. Do you want to grant permission to Zidadarero?</source>
        <translation>A Zidadarero nem jogosult fájlokat feltölteni a fiókjába. Megadja az engedélyt a Zidadarero számára?</translation>
    </message>
    <message>
        <source>Connection time out</source>
        <translation>A kapcsolat időtúllépés miatt megszakadt</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>Hálózati hiba!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login Dropbox again!</source>
        <translation>A felhasználói profil ellentmondásos, jelentkezzen be újra a Dropboxba!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login Google Drive again!</source>
        <translation>A felhasználói profil ellentmondásos, jelentkezzen be újra a Google Drive-ba!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login YouTube again!</source>
        <translation>A felhasználói profil ellentmondásos, jelentkezzen be újra a YouTube-ra!</translation>
    </message>
    <message>
        <source>%1 refused the upload: the account&apos;s quota is used up. Free some space or try again later.</source>
        <translation>A(z) %1 elutasította a feltöltést: a fiók kvótája elfogyott. Szabadítson fel helyet, vagy próbálja újra később.</translation>
    </message>
    <message>
        <source>%1 refused the upload: too many requests in a short time, even after waiting. Try again later.</source>
        <translation>A(z) %1 elutasította a feltöltést: túl sok kérés rövid idő alatt, várakozás után is. Próbálja újra később.</translation>
    </message>
    <message>
        <source>This installation of the program has no client credentials for %1, so accounts cannot be linked and nothing can be uploaded there.

For whoever installs the program: register a client with %1 (the README explains how), then set %2 and %3, or %4 and %5 in the credentials file %6.</source>
        <translation>A program ezen telepítésének nincsenek ügyfél-hitelesítő adatai a(z) %1 szolgáltatáshoz, ezért fiók nem kapcsolható, és oda semmi sem tölthető fel.

A program telepítőjének: regisztráljon egy ügyfelet a(z) %1 szolgáltatásnál (a README leírja, hogyan), majd állítsa be a(z) %2 és %3 értéket, vagy a(z) %4 és %5 kulcsot a(z) %6 hitelesítőadat-fájlban.</translation>
    </message>
    <message>
        <source>%1 sent the request on to another site. It was not followed, so that the account&apos;s authorisation stays with %1.</source>
        <translation>A(z) %1 egy másik webhelyre továbbította a kérést. A továbbítás nem lett követve, hogy a fiók engedélye a(z) %1 szolgáltatásnál maradjon.</translation>
    </message>
</context>
<context>
    <name>LumoConvert</name>
    <message>
        <source>File information</source>
        <translation>Fájladatok</translation>
    </message>
    <message>
        <source>Video stream number:</source>
        <translation>Videofolyamok száma:</translation>
    </message>
    <message>
        <source>Video stream type:</source>
        <translation>Videofolyamok típusa:</translation>
    </message>
    <message>
        <source>Conversion Settings</source>
        <translation>Konvertálási beállítások</translation>
    </message>
    <message>
        <source>File Source:</source>
        <translation>Forrásfájl:</translation>
    </message>
    <message>
        <source>Choose Destination:</source>
        <translation>Cél kiválasztása:</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Kimeneti formátum:</translation>
    </message>
    <message>
        <source>Embed time label</source>
        <translation>Időbélyeg beágyazása</translation>
    </message>
    <message>
        <source>Select layouts(If none selected, will be default):</source>
        <translation>Elrendezések kiválasztása (ha nincs kiválasztva, az alapértelmezett lesz):</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Feltöltés</translation>
    </message>
    <message>
        <source>Select online services for sharing your items.</source>
        <translation>Válassza ki az online szolgáltatásokat az elemek megosztásához.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
    <message>
        <source>Destination search / Browse Destination:</source>
        <translation>Cél keresése / tallózása:</translation>
    </message>
    <message>
        <source>Single select!</source>
        <translation>Csak egy választható!</translation>
    </message>
    <message>
        <source>Press Ctrl for multi-select!</source>
        <translation>Többszörös kijelöléshez tartsa lenyomva a Ctrl billentyűt!</translation>
    </message>
    <message>
        <source>Existing file</source>
        <translation>Létező fájl</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>Should load a lumo file first.</source>
        <translation>Előbb töltsön be egy Lumo-fájlt.</translation>
    </message>
    <message>
        <source>There is no more space of disk for conversion!</source>
        <translation>Nincs elég lemezterület a konvertáláshoz!</translation>
    </message>
    <message>
        <source>Parsing file:</source>
        <translation>Fájl elemzése:</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Eltelt idő</translation>
    </message>
    <message>
        <source>Canceling:</source>
        <translation>Megszakítás:</translation>
    </message>
    <message>
        <source>Transcoding file:</source>
        <translation>Fájl átkódolása:</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Hátralévő idő</translation>
    </message>
    <message>
        <source>Writing file:</source>
        <translation>Fájl írása:</translation>
    </message>
    <message>
        <source>File Converting Canceled !</source>
        <translation>A fájl konvertálása megszakítva!</translation>
    </message>
    <message>
        <source>None file to be converted</source>
        <translation>Nincs konvertálandó fájl</translation>
    </message>
    <message>
        <source>Error file !</source>
        <translation>Hibás fájl!</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>A fájl nem nyitható meg!</translation>
    </message>
    <message>
        <source>Fail to convert file!</source>
        <translation>A fájl konvertálása sikertelen!</translation>
    </message>
    <message>
        <source>Wrong output directory.</source>
        <translation>Hibás kimeneti mappa.</translation>
    </message>
    <message>
        <source>Wrong input directory</source>
        <translation>Hibás bemeneti mappa</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Váratlan hiba</translation>
    </message>
    <message>
        <source>Can&apos;t open layout.ini!</source>
        <translation>A layout.ini nem nyitható meg!</translation>
    </message>
    <message>
        <source>Can&apos;t open directory of user&apos;s folder!</source>
        <translation>A felhasználó mappája nem nyitható meg!</translation>
    </message>
    <message>
        <source>There is no more space of disk with user&apos;s folder!</source>
        <translation>Nincs elég lemezterület a felhasználó mappájában!</translation>
    </message>
    <message>
        <source>Fail to parse .lumo file!</source>
        <translation>A .lumo fájl elemzése sikertelen!</translation>
    </message>
    <message>
        <source>Fail to build .mov file!</source>
        <translation>A .mov fájl létrehozása sikertelen!</translation>
    </message>
    <message>
        <source>Can&apos;t convert file with format H261.</source>
        <translation>H.261 formátumú fájl nem konvertálható.</translation>
    </message>
    <message>
        <source>Converting %1, please wait...</source>
        <translation>%1 konvertálása, kérem, várjon...</translation>
    </message>
    <message>
        <source>Do you want to replace the file %1?</source>
        <translation>Le szeretné cserélni a(z) %1 fájlt?</translation>
    </message>
    <message>
        <source>No local port is free for the conversion&apos;s progress.</source>
        <translation>Nincs szabad helyi port az átalakítás folyamatához.</translation>
    </message>
    <message>
        <source>Memory limit:</source>
        <translation>Memóriakorlát:</translation>
    </message>
    <message>
        <source>Memory the conversion may use. The default is a quarter of this computer&apos;s memory, from 400 MB to 4096 MB.</source>
        <translation>Az átalakítás által használható memória. Alapértelmezés: a számítógép memóriájának negyede, 400 MB és 4096 MB között.</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Helyi</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Távoli</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Tartalom</translation>
    </message>
    <message>
        <source>The output file %1 cannot be created.</source>
        <translation>A(z) %1 kimeneti fájl nem hozható létre.</translation>
    </message>
    <message>
        <source>M4A (sound only)</source>
        <translation>M4A (csak hang)</translation>
    </message>
    <message>
        <source>WAV (sound only)</source>
        <translation>WAV (csak hang)</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Tartomány:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Ettől</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Eddig</translation>
    </message>
    <message>
        <source>start</source>
        <translation>eleje</translation>
    </message>
    <message>
        <source>end</source>
        <translation>vége</translation>
    </message>
    <message>
        <source>Seconds, or [h:]mm:ss; empty: the whole recording</source>
        <translation>Másodperc vagy [ó:]pp:mm; üresen: a teljes felvétel</translation>
    </message>
    <message>
        <source>Player position</source>
        <translation>Lejátszó pozíciója</translation>
    </message>
    <message>
        <source>From where the player is in this recording</source>
        <translation>Attól a ponttól, ahol a lejátszó ebben a felvételben tart</translation>
    </message>
    <message>
        <source>The player is not playing this recording.</source>
        <translation>A lejátszó nem ezt a felvételt játssza.</translation>
    </message>
    <message>
        <source>%1 is not a time: write seconds, or [h:]mm:ss.</source>
        <translation>%1 nem időpont: írjon másodpercet vagy [ó:]pp:mm formát.</translation>
    </message>
    <message>
        <source>The range must start before it ends, within the recording (%1).</source>
        <translation>A tartománynak a vége előtt kell kezdődnie, a felvételen belül (%1).</translation>
    </message>
    <message>
        <source>The range lies outside the recording.</source>
        <translation>A tartomány a felvételen kívül esik.</translation>
    </message>
    <message>
        <source>Converting %1 (%2 of %3), please wait...</source>
        <translation>%1 konvertálása (%2 / %3), kérem, várjon...</translation>
    </message>
    <message>
        <source>%1 recordings</source>
        <translation>%1 felvétel</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>várakozik</translation>
    </message>
    <message>
        <source>converting</source>
        <translation>konvertálás</translation>
    </message>
    <message>
        <source>done</source>
        <translation>kész</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>sikertelen</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>megszakítva</translation>
    </message>
</context>
<context>
    <name>LumoConvert_thread</name>
    <message>
        <source>Can&apos;t start the converter.</source>
        <translation>A konverter nem indítható el.</translation>
    </message>
    <message>
        <source>None file to be converted</source>
        <translation>Nincs konvertálandó fájl</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>The username or password is incorrect</source>
        <translation>A felhasználónév vagy a jelszó helytelen</translation>
    </message>
    <message>
        <source>LumoConvert.exe has been called by other application!</source>
        <translation>A LumoConvert.exe programot már egy másik alkalmazás használja!</translation>
    </message>
    <message>
        <source>No files to upload!</source>
        <translation>Nincs feltöltendő fájl!</translation>
    </message>
    <message>
        <source>Should select effective services!</source>
        <translation>Válasszon érvényes szolgáltatásokat!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Kapcsolódás</translation>
    </message>
    <message>
        <source>Request token...</source>
        <translation>Token kérése...</translation>
    </message>
    <message>
        <source>Request token Failed!</source>
        <translation>A token kérése sikertelen!</translation>
    </message>
    <message>
        <source>Request token Complete!</source>
        <translation>A token kérése befejeződött!</translation>
    </message>
</context>
<context>
    <name>RecordingMarks</name>
    <message>
        <source>Content shared at %1</source>
        <translation>Tartalommegosztás: %1</translation>
    </message>
    <message>
        <source>Content stopped at %1</source>
        <translation>Tartalommegosztás vége: %1</translation>
    </message>
    <message>
        <source>Far camera at %1</source>
        <translation>Távoli kamera: %1</translation>
    </message>
    <message>
        <source>Far camera left at %1</source>
        <translation>Távoli kamera kilépett: %1</translation>
    </message>
    <message>
        <source>Near camera at %1</source>
        <translation>Helyi kamera: %1</translation>
    </message>
    <message>
        <source>Near camera left at %1</source>
        <translation>Helyi kamera kilépett: %1</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Jelölések</translation>
    </message>
</context>
<context>
    <name>ResultMessage</name>
    <message>
        <source>%1 files in %2</source>
        <translation>%1 fájl itt: %2</translation>
    </message>
    <message>
        <source>The recording is damaged: %1 bytes could not be read and were skipped.</source>
        <translation>A felvétel sérült: %1 bájtot nem lehetett beolvasni, ezeket kihagyta.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Mappa megnyitása</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lejátszás</translation>
    </message>
</context>
<context>
    <name>ServiceRow</name>
    <message>
        <source>Not linked</source>
        <translation>Nincs összekapcsolva</translation>
    </message>
    <message>
        <source>Linked</source>
        <translation>Összekapcsolva</translation>
    </message>
    <message>
        <source>Linked: %1</source>
        <translation>Összekapcsolva: %1</translation>
    </message>
    <message>
        <source>Link…</source>
        <translation>Kapcsolás…</translation>
    </message>
    <message>
        <source>Link a %1 account in the settings window</source>
        <translation>%1-fiók kapcsolása a beállítások ablakban</translation>
    </message>
    <message>
        <source>Link %1</source>
        <translation>%1 kapcsolása</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Setting</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Image Setting</source>
        <translation>Képbeállítások</translation>
    </message>
    <message>
        <source>Upload Setting</source>
        <translation>Feltöltési beállítások</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>Version %1

%2</source>
        <translation>Verzió: %1

%2</translation>
    </message>
</context>
<context>
    <name>SettingsImage</name>
    <message>
        <source>Default file location</source>
        <translation>Fájlok alapértelmezett helye</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>Fájlformátum</translation>
    </message>
    <message>
        <source>Bitmaps(*.bmp)</source>
        <translation>Bitképek (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG Image Files(*.jpg)</source>
        <translation>JPEG-képek (*.jpg)</translation>
    </message>
    <message>
        <source>Portable Network Graphics(*.png)</source>
        <translation>PNG-képek (*.png)</translation>
    </message>
    <message>
        <source>Destination search / Browse Destination:</source>
        <translation>Cél keresése / tallózása:</translation>
    </message>
</context>
<context>
    <name>SettingsUpload</name>
    <message>
        <source>Activate</source>
        <translation>Aktiválás</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Leválasztás</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Mappa:</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Összekapcsolás</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>The file path is too long to be handed to the running program:
%1</source>
        <translation>A fájl elérési útja túl hosszú ahhoz, hogy átadható legyen a futó programnak:
%1</translation>
    </message>
    <message>
        <source>You&apos;ve already opened this application!</source>
        <translation>Az alkalmazás már meg van nyitva!</translation>
    </message>
</context>
<context>
    <name>UiProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Convert Files</source>
        <translation>Fájlok konvertálása</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Konvertálás</translation>
    </message>
    <message>
        <source>Upload Files</source>
        <translation>Fájlok feltöltése</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Feltöltés...</translation>
    </message>
</context>
<context>
    <name>UiYouTubeUpload</name>
    <message>
        <source>Upload to YouTube</source>
        <translation>Feltöltés a YouTube-ra</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Cím</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Kulcsszó</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Láthatóság</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Nyilvános</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privát</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Add the chapters to the description</source>
        <translation>Fejezetek hozzáadása a leíráshoz</translation>
    </message>
</context>
<context>
    <name>UiYouTubeUploadItem</name>
    <message>
        <source>File</source>
        <translation>Fájl</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Kulcsszó</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Láthatóság</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Nyilvános</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privát</translation>
    </message>
</context>
<context>
    <name>UploadManage</name>
    <message>
        <source>Upload</source>
        <translation>Feltöltés</translation>
    </message>
    <message>
        <source>Select online services for sharing your items.</source>
        <translation>Válassza ki az online szolgáltatásokat az elemek megosztásához.</translation>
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
        <translation>Elemek hozzáadásához húzza őket ebbe a mezőbe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Support Service</source>
        <translation>Támogatott szolgáltatás</translation>
    </message>
    <message>
        <source>to YouTube</source>
        <translation>a YouTube-ra</translation>
    </message>
    <message>
        <source>to Dropbox</source>
        <translation>a Dropboxba</translation>
    </message>
    <message>
        <source>to Google Drive</source>
        <translation>a Google Drive-ba</translation>
    </message>
    <message>
        <source>Preparing upload process.</source>
        <translation>Feltöltés előkészítése.</translation>
    </message>
    <message>
        <source>Preparing upload file: %1</source>
        <translation>Fájl feltöltésének előkészítése: %1</translation>
    </message>
    <message>
        <source>Uploading file: %1</source>
        <translation>Fájl feltöltése: %1</translation>
    </message>
    <message>
        <source>Transporting file: %1</source>
        <translation>Fájl átvitele: %1</translation>
    </message>
    <message>
        <source>Add files…</source>
        <translation>Fájlok hozzáadása…</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Fájlok hozzáadása</translation>
    </message>
    <message>
        <source>Videos, pictures and recordings</source>
        <translation>Videók, képek és felvételek</translation>
    </message>
</context>
<context>
    <name>dazidaz_player</name>
    <message>
        <source>Start Recording</source>
        <translation>Felvétel indítása</translation>
    </message>
    <message>
        <source>Start Export</source>
        <translation>Exportálás indítása</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
    <message>
        <source>Lumo files (*.lumo)</source>
        <translation>Lumo-fájlok (*.lumo)</translation>
    </message>
    <message>
        <source>Should load a lumo file first.</source>
        <translation>Előbb töltsön be egy Lumo-fájlt.</translation>
    </message>
    <message>
        <source>Failed to play this file!</source>
        <translation>Ez a fájl nem játszható le!</translation>
    </message>
    <message>
        <source>Zidadarero is playing!</source>
        <translation>A Zidadarero lejátszás közben van!</translation>
    </message>
    <message>
        <source>Please stop playing first</source>
        <translation>Előbb állítsa le a lejátszást</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>A fájl nem nyitható meg!</translation>
    </message>
    <message>
        <source>LumoConvert.exe has been called by other application!</source>
        <translation>A LumoConvert.exe programot már egy másik alkalmazás használja!</translation>
    </message>
    <message>
        <source>Loading file, please wait...</source>
        <translation>Fájl betöltése, kérem, várjon...</translation>
    </message>
    <message>
        <source>Error occur when playing file:</source>
        <translation>Hiba a fájl lejátszása közben:</translation>
    </message>
    <message>
        <source>open file</source>
        <translation>Fájl megnyitása</translation>
    </message>
    <message>
        <source>backward</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>Előre</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>play</source>
        <translation>Lejátszás</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>Szünet</translation>
    </message>
    <message>
        <source>ScreenShot</source>
        <translation>Képernyőkép</translation>
    </message>
    <message>
        <source>change layout</source>
        <translation>Elrendezés váltása</translation>
    </message>
    <message>
        <source>Convert &amp; Upload</source>
        <translation>Konvertálás és feltöltés</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Mentve ide: %1</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>Nem sikerült menteni: %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>hangerő</translation>
    </message>
    <message>
        <source>volume (Up, Down; mute: M)</source>
        <translation>hangerő (Fel, Le; némítás: M)</translation>
    </message>
    <message>
        <source>position</source>
        <translation>pozíció</translation>
    </message>
    <message>
        <source>position (Left, Right: 10 seconds)</source>
        <translation>pozíció (Balra, Jobbra: 10 másodperc)</translation>
    </message>
    <message>
        <source>video</source>
        <translation>videó</translation>
    </message>
    <message>
        <source>file name</source>
        <translation>fájlnév</translation>
    </message>
    <message>
        <source>elapsed and total time</source>
        <translation>eltelt és teljes idő</translation>
    </message>
    <message>
        <source>logo</source>
        <translation>logó</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>olvasás</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Helyi</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Távoli</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Tartalom</translation>
    </message>
    <message>
        <source>%1 large, %2 small</source>
        <translation>%1 nagy, %2 kicsi</translation>
    </message>
    <message>
        <source>%1 beside %2</source>
        <translation>%1 a(z) %2 mellett</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Megnyitás...</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Legutóbbi fájlok</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Elrendezés</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Pillanatkép</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Teljes képernyő</translation>
    </message>
    <message>
        <source>Only recordings can be played.</source>
        <translation>Csak felvételek játszhatók le.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a recording (.lumo file).</source>
        <translation>„%1” nem felvétel (.lumo fájl).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found in %2.</source>
        <translation>„%1” nem található itt: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file.</source>
        <translation>„%1” nem fájl.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <translation>„%1” nem olvasható: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a recording: it does not begin with a recording header.</source>
        <translation>„%1” nem felvétel: nem felvételfejléccel kezdődik.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: it cannot be read past byte %2 of %3.</source>
        <translation>„%1” sérült: nem olvasható tovább a(z) %2. bájtnál (összesen %3).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read.</source>
        <translation>„%1” nem olvasható.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be played.</source>
        <translation>„%1” nem játszható le.</translation>
    </message>
    <message>
        <source>10 seconds back</source>
        <translation>10 másodperccel vissza</translation>
    </message>
    <message>
        <source>10 seconds on</source>
        <translation>10 másodperccel előre</translation>
    </message>
    <message>
        <source>Louder</source>
        <translation>Hangosabban</translation>
    </message>
    <message>
        <source>Quieter</source>
        <translation>Halkabban</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Némítás</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Kilépés a teljes képernyőből</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>%1 large, %2 and %3 small</source>
        <translation>%1 nagy, %2 és %3 kicsi</translation>
    </message>
    <message>
        <source>Resumed at %1 (Home: from the start)</source>
        <translation>Folytatás innen: %1 (Home: az elejéről)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Sebesség</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Gyorsabban</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Lassabban</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Normál sebesség</translation>
    </message>
    <message>
        <source>Next mark</source>
        <translation>Következő jelölés</translation>
    </message>
    <message>
        <source>Previous mark</source>
        <translation>Előző jelölés</translation>
    </message>
    <message>
        <source>From the start</source>
        <translation>Az elejéről</translation>
    </message>
    <message>
        <source>Open a recording (%1)</source>
        <translation>Nyisson meg egy felvételt (%1)</translation>
    </message>
    <message>
        <source>Recently opened:</source>
        <translation>Legutóbb megnyitott:</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>Következő kép</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>Előző kép</translation>
    </message>
</context>
<context>
    <name>myListView</name>
    <message>
        <source>size:%1MB</source>
        <translation>méret: %1 MB</translation>
    </message>
</context>
</TS>
