<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>CLoadingThread</name>
    <message>
        <source>Loading file,please wait...</source>
        <translation>Načítání souboru, čekejte prosím...</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>Soubor nelze otevřít!</translation>
    </message>
    <message>
        <source>Error file !</source>
        <translation>Chybný soubor!</translation>
    </message>
    <message numerus="yes">
        <source>Damaged: %1 bytes skipped</source>
        <translation>
            <numerusform>Poškozeno: přeskočen %1 bajt</numerusform>
            <numerusform>Poškozeno: přeskočeny %1 bajty</numerusform>
            <numerusform>Poškozeno: přeskočeno %1 bajtů</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Chapters</name>
    <message>
        <source>Near camera joined</source>
        <translation>Místní kamera připojena</translation>
    </message>
    <message>
        <source>Near camera left</source>
        <translation>Místní kamera odpojena</translation>
    </message>
    <message>
        <source>Far camera joined</source>
        <translation>Vzdálená kamera připojena</translation>
    </message>
    <message>
        <source>Far camera left</source>
        <translation>Vzdálená kamera odpojena</translation>
    </message>
    <message>
        <source>Content sharing started</source>
        <translation>Sdílení obsahu zahájeno</translation>
    </message>
    <message>
        <source>Content sharing stopped</source>
        <translation>Sdílení obsahu ukončeno</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Začátek</translation>
    </message>
</context>
<context>
    <name>ConvertAndUpload</name>
    <message>
        <source>Convert &amp; Upload</source>
        <translation>Převést a nahrát</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Převést</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Nahrát</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Conversion completed.</source>
        <translation>Převod dokončen.</translation>
    </message>
    <message>
        <source>Uploading completed.</source>
        <translation>Nahrávání dokončeno.</translation>
    </message>
    <message>
        <source>Uploading canceled.</source>
        <translation>Nahrávání zrušeno.</translation>
    </message>
    <message>
        <source>Uploading failed.</source>
        <translation>Nahrávání se nezdařilo.</translation>
    </message>
</context>
<context>
    <name>DestinationCheck</name>
    <message>
        <source>Choose a destination folder for the converted files.</source>
        <translation>Vyberte cílovou složku pro převedené soubory.</translation>
    </message>
    <message>
        <source>The destination folder %1 does not exist. Choose another folder or create it.</source>
        <translation>Cílová složka %1 neexistuje. Vyberte jinou složku nebo ji vytvořte.</translation>
    </message>
    <message>
        <source>The destination %1 is a file, not a folder. Choose a folder.</source>
        <translation>Cíl %1 je soubor, ne složka. Vyberte složku.</translation>
    </message>
    <message>
        <source>No files can be created in the destination folder %1: it is read-only or you may not write there. Choose another folder.</source>
        <translation>V cílové složce %1 nelze vytvářet soubory: je jen pro čtení, nebo do ní nesmíte zapisovat. Vyberte jinou složku.</translation>
    </message>
    <message>
        <source>The destination folder %1 has %2 MB free, but this conversion needs about %3 MB. Free some space or choose another folder.</source>
        <translation>Cílová složka %1 má volných %2 MB, ale tento převod potřebuje asi %3 MB. Uvolněte místo nebo vyberte jinou složku.</translation>
    </message>
    <message>
        <source>The destination folder %1 went away during the conversion; nothing was saved.</source>
        <translation>Cílová složka %1 během převodu zmizela; nic nebylo uloženo.</translation>
    </message>
    <message>
        <source>The destination folder %1 stopped taking files during the conversion; nothing was saved.</source>
        <translation>Do cílové složky %1 nelze během převodu již zapisovat; nic nebylo uloženo.</translation>
    </message>
</context>
<context>
    <name>IfUploadManager</name>
    <message>
        <source>Zidadarero does not have permission to upload files to your account. Do you want to grant permission to Zidadarero?</source>
        <translation>Zidadarero nemá oprávnění nahrávat soubory do vašeho účtu. Chcete aplikaci Zidadarero udělit oprávnění?</translation>
    </message>
    <message>
        <source>Connection time out</source>
        <translation>Vypršel časový limit připojení</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>Chyba sítě!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login Dropbox again!</source>
        <translation>Uživatelský profil je nekonzistentní, přihlaste se znovu ke službě Dropbox!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login Google Drive again!</source>
        <translation>Uživatelský profil je nekonzistentní, přihlaste se znovu ke službě Google Drive!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login YouTube again!</source>
        <translation>Uživatelský profil je nekonzistentní, přihlaste se znovu ke službě YouTube!</translation>
    </message>
    <message>
        <source>%1 refused the upload: the account&apos;s quota is used up. Free some space or try again later.</source>
        <translation>Služba %1 odmítla nahrávání: kvóta účtu je vyčerpána. Uvolněte místo nebo to zkuste později.</translation>
    </message>
    <message>
        <source>%1 refused the upload: too many requests in a short time, even after waiting. Try again later.</source>
        <translation>Služba %1 odmítla nahrávání: příliš mnoho požadavků v krátké době, i po čekání. Zkuste to později.</translation>
    </message>
    <message>
        <source>This installation of the program has no client credentials for %1, so accounts cannot be linked and nothing can be uploaded there.

For whoever installs the program: register a client with %1 (the README explains how), then set %2 and %3, or %4 and %5 in the credentials file %6.</source>
        <translation>Tato instalace programu nemá klientské údaje pro %1, takže nelze propojit účty ani tam nic nahrát.

Pro toho, kdo program instaluje: zaregistrujte klienta u %1 (postup je v README) a nastavte %2 a %3, nebo %4 a %5 v souboru s údaji %6.</translation>
    </message>
    <message>
        <source>%1 sent the request on to another site. It was not followed, so that the account&apos;s authorisation stays with %1.</source>
        <translation>%1 přesměroval požadavek na jiný web. Přesměrování nebylo následováno, aby oprávnění účtu zůstalo u %1.</translation>
    </message>
</context>
<context>
    <name>LumoConvert</name>
    <message>
        <source>File information</source>
        <translation>Informace o souboru</translation>
    </message>
    <message>
        <source>Video stream number:</source>
        <translation>Počet video streamů:</translation>
    </message>
    <message>
        <source>Video stream type:</source>
        <translation>Typ video streamů:</translation>
    </message>
    <message>
        <source>Conversion Settings</source>
        <translation>Nastavení převodu</translation>
    </message>
    <message>
        <source>File Source:</source>
        <translation>Zdrojový soubor:</translation>
    </message>
    <message>
        <source>Choose Destination:</source>
        <translation>Zvolit cíl:</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Výstupní formát:</translation>
    </message>
    <message>
        <source>Embed time label</source>
        <translation>Vložit časový údaj</translation>
    </message>
    <message>
        <source>Select layouts(If none selected, will be default):</source>
        <translation>Vyberte rozvržení (pokud nevyberete žádné, použije se výchozí):</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Nahrát</translation>
    </message>
    <message>
        <source>Select online services for sharing your items.</source>
        <translation>Vyberte online služby pro sdílení svých položek.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Destination search / Browse Destination:</source>
        <translation>Vyhledat / Procházet cíl:</translation>
    </message>
    <message>
        <source>Single select!</source>
        <translation>Jednoduchý výběr!</translation>
    </message>
    <message>
        <source>Press Ctrl for multi-select!</source>
        <translation>Pro vícenásobný výběr podržte Ctrl!</translation>
    </message>
    <message>
        <source>Existing file</source>
        <translation>Soubor již existuje</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Should load a lumo file first.</source>
        <translation>Nejprve načtěte soubor Lumo.</translation>
    </message>
    <message>
        <source>There is no more space of disk for conversion!</source>
        <translation>Na disku není dost místa pro převod!</translation>
    </message>
    <message>
        <source>Parsing file:</source>
        <translation>Analýza souboru:</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Uplynulý čas</translation>
    </message>
    <message>
        <source>Canceling:</source>
        <translation>Rušení:</translation>
    </message>
    <message>
        <source>Transcoding file:</source>
        <translation>Překódování souboru:</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Zbývající čas</translation>
    </message>
    <message>
        <source>Writing file:</source>
        <translation>Zápis souboru:</translation>
    </message>
    <message>
        <source>File Converting Canceled !</source>
        <translation>Převod souboru byl zrušen!</translation>
    </message>
    <message>
        <source>None file to be converted</source>
        <translation>Žádný soubor k převodu</translation>
    </message>
    <message>
        <source>Error file !</source>
        <translation>Chybný soubor!</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>Soubor nelze otevřít!</translation>
    </message>
    <message>
        <source>Fail to convert file!</source>
        <translation>Soubor se nepodařilo převést!</translation>
    </message>
    <message>
        <source>Wrong output directory.</source>
        <translation>Nesprávná výstupní složka.</translation>
    </message>
    <message>
        <source>Wrong input directory</source>
        <translation>Nesprávná vstupní složka</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Neočekávaná chyba</translation>
    </message>
    <message>
        <source>Can&apos;t open layout.ini!</source>
        <translation>Soubor layout.ini nelze otevřít!</translation>
    </message>
    <message>
        <source>Can&apos;t open directory of user&apos;s folder!</source>
        <translation>Složku uživatele nelze otevřít!</translation>
    </message>
    <message>
        <source>There is no more space of disk with user&apos;s folder!</source>
        <translation>Ve složce uživatele není na disku dost místa!</translation>
    </message>
    <message>
        <source>Fail to parse .lumo file!</source>
        <translation>Soubor .lumo se nepodařilo analyzovat!</translation>
    </message>
    <message>
        <source>Fail to build .mov file!</source>
        <translation>Soubor .mov se nepodařilo vytvořit!</translation>
    </message>
    <message>
        <source>Can&apos;t convert file with format H261.</source>
        <translation>Soubory ve formátu H.261 nelze převést.</translation>
    </message>
    <message>
        <source>Converting %1, please wait...</source>
        <translation>Převádění %1, čekejte prosím...</translation>
    </message>
    <message>
        <source>Do you want to replace the file %1?</source>
        <translation>Chcete nahradit soubor %1?</translation>
    </message>
    <message>
        <source>No local port is free for the conversion&apos;s progress.</source>
        <translation>Pro průběh převodu není volný žádný místní port.</translation>
    </message>
    <message>
        <source>Memory limit:</source>
        <translation>Limit paměti:</translation>
    </message>
    <message>
        <source>Memory the conversion may use. The default is a quarter of this computer&apos;s memory, from 400 MB to 4096 MB.</source>
        <translation>Paměť, kterou smí převod použít. Výchozí je čtvrtina paměti tohoto počítače, od 400 MB do 4096 MB.</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Místní</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Vzdálený</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Obsah</translation>
    </message>
    <message>
        <source>The output file %1 cannot be created.</source>
        <translation>Výstupní soubor %1 nelze vytvořit.</translation>
    </message>
    <message>
        <source>M4A (sound only)</source>
        <translation>M4A (jen zvuk)</translation>
    </message>
    <message>
        <source>WAV (sound only)</source>
        <translation>WAV (jen zvuk)</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Rozsah:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>start</source>
        <translation>začátek</translation>
    </message>
    <message>
        <source>end</source>
        <translation>konec</translation>
    </message>
    <message>
        <source>Seconds, or [h:]mm:ss; empty: the whole recording</source>
        <translation>Sekundy nebo [h:]mm:ss; prázdné: celý záznam</translation>
    </message>
    <message>
        <source>Player position</source>
        <translation>Pozice přehrávače</translation>
    </message>
    <message>
        <source>From where the player is in this recording</source>
        <translation>Od místa, kde je přehrávač v tomto záznamu</translation>
    </message>
    <message>
        <source>The player is not playing this recording.</source>
        <translation>Přehrávač nepřehrává tento záznam.</translation>
    </message>
    <message>
        <source>%1 is not a time: write seconds, or [h:]mm:ss.</source>
        <translation>%1 není čas: zadejte sekundy nebo [h:]mm:ss.</translation>
    </message>
    <message>
        <source>The range must start before it ends, within the recording (%1).</source>
        <translation>Rozsah musí začínat před svým koncem a ležet v záznamu (%1).</translation>
    </message>
    <message>
        <source>The range lies outside the recording.</source>
        <translation>Rozsah leží mimo záznam.</translation>
    </message>
    <message>
        <source>Converting %1 (%2 of %3), please wait...</source>
        <translation>Převádí se %1 (%2 z %3), čekejte prosím...</translation>
    </message>
    <message>
        <source>%1 recordings</source>
        <translation>Záznamy: %1</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>čeká</translation>
    </message>
    <message>
        <source>converting</source>
        <translation>převádí se</translation>
    </message>
    <message>
        <source>done</source>
        <translation>hotovo</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>selhalo</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>zrušeno</translation>
    </message>
</context>
<context>
    <name>LumoConvert_thread</name>
    <message>
        <source>Can&apos;t start the converter.</source>
        <translation>Převodník nelze spustit.</translation>
    </message>
    <message>
        <source>None file to be converted</source>
        <translation>Žádný soubor k převodu</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>The username or password is incorrect</source>
        <translation>Uživatelské jméno nebo heslo je nesprávné</translation>
    </message>
    <message>
        <source>LumoConvert.exe has been called by other application!</source>
        <translation>LumoConvert.exe již používá jiná aplikace!</translation>
    </message>
    <message>
        <source>No files to upload!</source>
        <translation>Žádné soubory k nahrání!</translation>
    </message>
    <message>
        <source>Should select effective services!</source>
        <translation>Vyberte platné služby!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Připojování</translation>
    </message>
    <message>
        <source>Request token...</source>
        <translation>Žádost o token...</translation>
    </message>
    <message>
        <source>Request token Failed!</source>
        <translation>Žádost o token se nezdařila!</translation>
    </message>
    <message>
        <source>Request token Complete!</source>
        <translation>Žádost o token dokončena!</translation>
    </message>
</context>
<context>
    <name>RecordingMarks</name>
    <message>
        <source>Content shared at %1</source>
        <translation>Sdílení obsahu v %1</translation>
    </message>
    <message>
        <source>Content stopped at %1</source>
        <translation>Sdílení obsahu skončilo v %1</translation>
    </message>
    <message>
        <source>Far camera at %1</source>
        <translation>Vzdálená kamera v %1</translation>
    </message>
    <message>
        <source>Far camera left at %1</source>
        <translation>Vzdálená kamera odešla v %1</translation>
    </message>
    <message>
        <source>Near camera at %1</source>
        <translation>Místní kamera v %1</translation>
    </message>
    <message>
        <source>Near camera left at %1</source>
        <translation>Místní kamera odešla v %1</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Značky</translation>
    </message>
</context>
<context>
    <name>ResultMessage</name>
    <message>
        <source>%1 files in %2</source>
        <translation>%1 souborů ve složce %2</translation>
    </message>
    <message>
        <source>The recording is damaged: %1 bytes could not be read and were skipped.</source>
        <translation>Záznam je poškozený: %1 bajtů nebylo možné přečíst a byly přeskočeny.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Otevřít složku</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Přehrát</translation>
    </message>
</context>
<context>
    <name>ServiceRow</name>
    <message>
        <source>Not linked</source>
        <translation>Nepropojeno</translation>
    </message>
    <message>
        <source>Linked</source>
        <translation>Propojeno</translation>
    </message>
    <message>
        <source>Linked: %1</source>
        <translation>Propojeno: %1</translation>
    </message>
    <message>
        <source>Link…</source>
        <translation>Propojit…</translation>
    </message>
    <message>
        <source>Link a %1 account in the settings window</source>
        <translation>Propojit účet %1 v okně nastavení</translation>
    </message>
    <message>
        <source>Link %1</source>
        <translation>Propojit %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Setting</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Image Setting</source>
        <translation>Nastavení obrázků</translation>
    </message>
    <message>
        <source>Upload Setting</source>
        <translation>Nastavení nahrávání</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>Version %1

%2</source>
        <translation>Verze %1

%2</translation>
    </message>
</context>
<context>
    <name>SettingsImage</name>
    <message>
        <source>Default file location</source>
        <translation>Výchozí umístění souborů</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>Formát souboru</translation>
    </message>
    <message>
        <source>Bitmaps(*.bmp)</source>
        <translation>Bitmapy (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG Image Files(*.jpg)</source>
        <translation>Obrázky JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>Portable Network Graphics(*.png)</source>
        <translation>Obrázky PNG (*.png)</translation>
    </message>
    <message>
        <source>Destination search / Browse Destination:</source>
        <translation>Vyhledat / Procházet cíl:</translation>
    </message>
</context>
<context>
    <name>SettingsUpload</name>
    <message>
        <source>Activate</source>
        <translation>Aktivovat</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Odpojit</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Složka:</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Propojit</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>The file path is too long to be handed to the running program:
%1</source>
        <translation>Cesta k souboru je příliš dlouhá pro předání spuštěnému programu:
%1</translation>
    </message>
    <message>
        <source>You&apos;ve already opened this application!</source>
        <translation>Aplikace je již otevřená!</translation>
    </message>
</context>
<context>
    <name>UiProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Convert Files</source>
        <translation>Převést soubory</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Převádění</translation>
    </message>
    <message>
        <source>Upload Files</source>
        <translation>Nahrát soubory</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Nahrávání...</translation>
    </message>
</context>
<context>
    <name>UiYouTubeUpload</name>
    <message>
        <source>Upload to YouTube</source>
        <translation>Nahrát na YouTube</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Klíčové slovo</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Viditelnost</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Veřejné</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Soukromé</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Add the chapters to the description</source>
        <translation>Přidat kapitoly do popisu</translation>
    </message>
</context>
<context>
    <name>UiYouTubeUploadItem</name>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Klíčové slovo</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Viditelnost</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Veřejné</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Soukromé</translation>
    </message>
</context>
<context>
    <name>UploadManage</name>
    <message>
        <source>Upload</source>
        <translation>Nahrát</translation>
    </message>
    <message>
        <source>Select online services for sharing your items.</source>
        <translation>Vyberte online služby pro sdílení svých položek.</translation>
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
        <translation>Položky přidáte přetažením do tohoto pole</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Support Service</source>
        <translation>Podporovaná služba</translation>
    </message>
    <message>
        <source>to YouTube</source>
        <translation>na YouTube</translation>
    </message>
    <message>
        <source>to Dropbox</source>
        <translation>na Dropbox</translation>
    </message>
    <message>
        <source>to Google Drive</source>
        <translation>na Google Drive</translation>
    </message>
    <message>
        <source>Preparing upload process.</source>
        <translation>Příprava nahrávání.</translation>
    </message>
    <message>
        <source>Preparing upload file: %1</source>
        <translation>Příprava nahrávání souboru: %1</translation>
    </message>
    <message>
        <source>Uploading file: %1</source>
        <translation>Nahrávání souboru: %1</translation>
    </message>
    <message>
        <source>Transporting file: %1</source>
        <translation>Přenos souboru: %1</translation>
    </message>
    <message>
        <source>Add files…</source>
        <translation>Přidat soubory…</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Přidat soubory</translation>
    </message>
    <message>
        <source>Videos, pictures and recordings</source>
        <translation>Videa, obrázky a záznamy</translation>
    </message>
</context>
<context>
    <name>dazidaz_player</name>
    <message>
        <source>Start Recording</source>
        <translation>Spustit záznam</translation>
    </message>
    <message>
        <source>Start Export</source>
        <translation>Spustit export</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Lumo files (*.lumo)</source>
        <translation>Soubory Lumo (*.lumo)</translation>
    </message>
    <message>
        <source>Should load a lumo file first.</source>
        <translation>Nejprve načtěte soubor Lumo.</translation>
    </message>
    <message>
        <source>Failed to play this file!</source>
        <translation>Tento soubor nelze přehrát!</translation>
    </message>
    <message>
        <source>Zidadarero is playing!</source>
        <translation>Zidadarero právě přehrává!</translation>
    </message>
    <message>
        <source>Please stop playing first</source>
        <translation>Nejprve zastavte přehrávání</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>Soubor nelze otevřít!</translation>
    </message>
    <message>
        <source>LumoConvert.exe has been called by other application!</source>
        <translation>LumoConvert.exe již používá jiná aplikace!</translation>
    </message>
    <message>
        <source>Loading file, please wait...</source>
        <translation>Načítání souboru, čekejte prosím...</translation>
    </message>
    <message>
        <source>Error occur when playing file:</source>
        <translation>Chyba při přehrávání souboru:</translation>
    </message>
    <message>
        <source>open file</source>
        <translation>Otevřít soubor</translation>
    </message>
    <message>
        <source>backward</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>Vpřed</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>play</source>
        <translation>Přehrát</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>ScreenShot</source>
        <translation>Snímek obrazovky</translation>
    </message>
    <message>
        <source>change layout</source>
        <translation>Změnit rozvržení</translation>
    </message>
    <message>
        <source>Convert &amp; Upload</source>
        <translation>Převést a nahrát</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Uloženo do %1</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>%1 nelze uložit</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>hlasitost</translation>
    </message>
    <message>
        <source>volume (Up, Down; mute: M)</source>
        <translation>hlasitost (Nahoru, Dolů; ztlumit: M)</translation>
    </message>
    <message>
        <source>position</source>
        <translation>pozice</translation>
    </message>
    <message>
        <source>position (Left, Right: 10 seconds)</source>
        <translation>pozice (Vlevo, Vpravo: 10 sekund)</translation>
    </message>
    <message>
        <source>video</source>
        <translation>video</translation>
    </message>
    <message>
        <source>file name</source>
        <translation>název souboru</translation>
    </message>
    <message>
        <source>elapsed and total time</source>
        <translation>uplynulý a celkový čas</translation>
    </message>
    <message>
        <source>logo</source>
        <translation>logo</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>načítání</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Místní</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Vzdálený</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Obsah</translation>
    </message>
    <message>
        <source>%1 large, %2 small</source>
        <translation>%1 velký, %2 malý</translation>
    </message>
    <message>
        <source>%1 beside %2</source>
        <translation>%1 vedle %2</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Otevřít...</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Nedávné soubory</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Rozvržení</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snímek</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Only recordings can be played.</source>
        <translation>Přehrát lze pouze záznamy.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a recording (.lumo file).</source>
        <translation>„%1“ není záznam (soubor .lumo).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found in %2.</source>
        <translation>„%1“ nebyl nalezen v %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file.</source>
        <translation>„%1“ není soubor.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <translation>„%1“ nelze přečíst: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a recording: it does not begin with a recording header.</source>
        <translation>„%1“ není záznam: nezačíná hlavičkou záznamu.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: it cannot be read past byte %2 of %3.</source>
        <translation>„%1“ je poškozený: nelze jej číst za bajtem %2 z %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read.</source>
        <translation>„%1“ nelze přečíst.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be played.</source>
        <translation>„%1“ nelze přehrát.</translation>
    </message>
    <message>
        <source>10 seconds back</source>
        <translation>O 10 sekund zpět</translation>
    </message>
    <message>
        <source>10 seconds on</source>
        <translation>O 10 sekund vpřed</translation>
    </message>
    <message>
        <source>Louder</source>
        <translation>Hlasitěji</translation>
    </message>
    <message>
        <source>Quieter</source>
        <translation>Tišeji</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Ztlumit</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Ukončit celou obrazovku</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>%1 large, %2 and %3 small</source>
        <translation>%1 velký, %2 a %3 malé</translation>
    </message>
    <message>
        <source>Resumed at %1 (Home: from the start)</source>
        <translation>Pokračuje od %1 (Home: od začátku)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Rychlost</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Rychleji</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Pomaleji</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Normální rychlost</translation>
    </message>
    <message>
        <source>Next mark</source>
        <translation>Další značka</translation>
    </message>
    <message>
        <source>Previous mark</source>
        <translation>Předchozí značka</translation>
    </message>
    <message>
        <source>From the start</source>
        <translation>Od začátku</translation>
    </message>
    <message>
        <source>Open a recording (%1)</source>
        <translation>Otevřete záznam (%1)</translation>
    </message>
    <message>
        <source>Recently opened:</source>
        <translation>Naposledy otevřené:</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>Další snímek</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>Předchozí snímek</translation>
    </message>
</context>
<context>
    <name>myListView</name>
    <message>
        <source>size:%1MB</source>
        <translation>velikost: %1 MB</translation>
    </message>
</context>
</TS>
