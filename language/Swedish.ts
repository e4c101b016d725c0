<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>CLoadingThread</name>
    <message>
        <source>Loading file,please wait...</source>
        <translation>Läser in filen, vänta...</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>Det går inte att öppna filen!</translation>
    </message>
    <message>
        <source>Error file !</source>
        <translation>Felaktig fil!</translation>
    </message>
    <message numerus="yes">
        <source>Damaged: %1 bytes skipped</source>
        <translation>
            <numerusform>Skadad: %1 byte hoppades över</numerusform>
            <numerusform>Skadad: %1 byte hoppades över</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Chapters</name>
    <message>
        <source>Near camera joined</source>
        <translation>Lokal kamera ansluten</translation>
    </message>
    <message>
        <source>Near camera left</source>
        <translation>Lokal kamera frånkopplad</translation>
    </message>
    <message>
        <source>Far camera joined</source>
        <translation>Motpartens kamera ansluten</translation>
    </message>
    <message>
        <source>Far camera left</source>
        <translation>Motpartens kamera frånkopplad</translation>
    </message>
    <message>
        <source>Content sharing started</source>
        <translation>Delning av innehåll startad</translation>
    </message>
    <message>
        <source>Content sharing stopped</source>
        <translation>Delning av innehåll stoppad</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>ConvertAndUpload</name>
    <message>
        <source>Convert &amp; Upload</source>
        <translation>Konvertera och ladda upp</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konvertera</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Ladda upp</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Conversion completed.</source>
        <translation>Konverteringen är klar.</translation>
    </message>
    <message>
        <source>Uploading completed.</source>
        <translation>Uppladdningen är klar.</translation>
    </message>
    <message>
        <source>Uploading canceled.</source>
        <translation>Uppladdningen avbröts.</translation>
    </message>
    <message>
        <source>Uploading failed.</source>
        <translation>Uppladdningen misslyckades.</translation>
    </message>
</context>
<context>
    <name>DestinationCheck</name>
    <message>
        <source>Choose a destination folder for the converted files.</source>
        <translation>Välj en målmapp för de konverterade filerna.</translation>
    </message>
    <message>
        <source>The destination folder %1 does not exist. Choose another folder or create it.</source>
        <translation>Målmappen %1 finns inte. Välj en annan mapp eller skapa den.</translation>
    </message>
    <message>
        <source>The destination %1 is a file, not a folder. Choose a folder.</source>
        <translation>Målet %1 är en fil, inte en mapp. Välj en mapp.</translation>
    </message>
    <message>
        <source>No files can be created in the destination folder %1: it is read-only or you may not write there. Choose another folder.</source>
        <translation>Det går inte att skapa filer i målmappen %1: den är skrivskyddad eller du får inte skriva där. Välj en annan mapp.</translation>
    </message>
    <message>
        <source>The destination folder %1 has %2 MB free, but this conversion needs about %3 MB. Free some space or choose another folder.</source>
        <translation>Målmappen %1 har %2 MB ledigt, men den här konverteringen behöver ungefär %3 MB. Frigör utrymme eller välj en annan mapp.</translation>
    </message>
    <message>
        <source>The destination folder %1 went away during the conversion; nothing was saved.</source>
        <translation>Målmappen %1 försvann under konverteringen; inget sparades.</translation>
    </message>
    <message>
        <source>The destination folder %1 stopped taking files during the conversion; nothing was saved.</source>
        <translation>Målmappen %1 slutade ta emot filer under konverteringen; inget sparades.</translation>
    </message>
</context>
<context>
    <name>IfUploadManager</name>
    <message>
        <source>Zidadarero does not have permission to upload files to your account. Do you want to grant permission to Zidadarero?</source>
        <translation>Zidadarero har inte behörighet att ladda upp filer till ditt konto. Vill du ge Zidadarero behörighet?</translation>
    </message>
    <message>
        <source>Connection time out</source>
        <translation>Tidsgränsen för anslutningen överskreds</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>Nätverksfel!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login Dropbox again!</source>
        <translation>Användarprofilen är inkonsekvent. Logga in på Dropbox igen!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login Google Drive again!</source>
        <translation>Användarprofilen är inkonsekvent. Logga in på Google Drive igen!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login YouTube again!</source>
        <translation>Användarprofilen är inkonsekvent. Logga in på YouTube igen!</translation>
    </message>
    <message>
        <source>%1 refused the upload: the account&apos;s quota is used up. Free some space or try again later.</source>
        <translation>%1 nekade uppladdningen: kontots kvot är förbrukad. Frigör utrymme eller försök igen senare.</translation>
    </message>
    <message>
        <source>%1 refused the upload: too many requests in a short time, even after waiting. Try again later.</source>
        <translation>%1 nekade uppladdningen: för många förfrågningar på kort tid, även efter väntan. Försök igen senare.</translation>
    </message>
    <message>
        <source>This installation of the program has no client credentials for %1, so accounts cannot be linked and nothing can be uploaded there.

For whoever installs the program: register a client with %1 (the README explains how), then set %2 and %3, or %4 and %5 in the credentials file %6.</source>
        <translation>Den här installationen av programmet saknar klientuppgifter för %1, så konton kan inte länkas och inget kan laddas upp dit.

Till den som installerar programmet: registrera en klient hos %1 (README förklarar hur) och ange sedan %2 och %3, eller %4 och %5 i uppgiftsfilen %6.</translation>
    </message>
    <message>
        <source>%1 sent the request on to another site. It was not followed, so that the account&apos;s authorisation stays with %1.</source>
        <translation>%1 skickade vidare begäran till en annan webbplats. Den följdes inte, så att kontots behörighet stannar hos %1.</translation>
    </message>
</context>
<context>
    <name>LumoConvert</name>
    <message>
        <source>File information</source>
        <translation>Filinformation</translation>
    </message>
    <message>
        <source>Video stream number:</source>
        <translation>Antal videoströmmar:</translation>
    </message>
    <message>
        <source>Video stream type:</source>
        <translation>Typ av videoströmmar:</translation>
    </message>
    <message>
        <source>Conversion Settings</source>
        <translation>Konverteringsinställningar</translation>
    </message>
    <message>
        <source>File Source:</source>
        <translation>Källfil:</translation>
    </message>
    <message>
        <source>Choose Destination:</source>
        <translation>Välj mål:</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Utdataformat:</translation>
    </message>
    <message>
        <source>Embed time label</source>
        <translation>Bädda in tidsstämpel</translation>
    </message>
    <message>
        <source>Select layouts(If none selected, will be default):</source>
        <translation>Välj layouter (om ingen väljs används standardlayouten):</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Ladda upp</translation>
    </message>
    <message>
        <source>Select online services for sharing your items.</source>
        <translation>Välj onlinetjänster för att dela dina objekt.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Destination search / Browse Destination:</source>
        <translation>Sök mål / Bläddra efter mål:</translation>
    </message>
    <message>
        <source>Single select!</source>
        <translation>Enkelval!</translation>
    </message>
    <message>
        <source>Press Ctrl for multi-select!</source>
        <translation>Håll ned Ctrl för att välja flera!</translation>
    </message>
    <message>
        <source>Existing file</source>
        <translation>Filen finns redan</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Should load a lumo file first.</source>
        <translation>Läs in en Lumo-fil först.</translation>
    </message>
    <message>
        <source>There is no more space of disk for conversion!</source>
        <translation>Det finns inte tillräckligt med diskutrymme för konverteringen!</translation>
    </message>
    <message>
        <source>Parsing file:</source>
        <translation>Analyserar fil:</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Förfluten tid</translation>
    </message>
    <message>
        <source>Canceling:</source>
        <translation>Avbryter:</translation>
    </message>
    <message>
        <source>Transcoding file:</source>
        <translation>Omkodar fil:</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Återstående tid</translation>
    </message>
    <message>
        <source>Writing file:</source>
        <translation>Skriver fil:</translation>
    </message>
    <message>
        <source>File Converting Canceled !</source>
        <translation>Konverteringen avbröts!</translation>
    </message>
    <message>
        <source>None file to be converted</source>
        <translation>Ingen fil att konvertera</translation>
    </message>
    <message>
        <source>Error file !</source>
        <translation>Felaktig fil!</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>Det går inte att öppna filen!</translation>
    </message>
    <message>
        <source>Fail to convert file!</source>
        <translation>Det gick inte att konvertera filen!</translation>
    </message>
    <message>
        <source>Wrong output directory.</source>
        <translation>Fel utdatamapp.</translation>
    </message>
    <message>
        <source>Wrong input directory</source>
        <translation>Fel indatamapp</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Oväntat fel</translation>
    </message>
    <message>
        <source>Can&apos;t open layout.ini!</source>
        <translation>Det går inte att öppna layout.ini!</translation>
    </message>
    <message>
        <source>Can&apos;t open directory of user&apos;s folder!</source>
        <translation>Det går inte att öppna användarens mapp!</translation>
    </message>
    <message>
        <source>There is no more space of disk with user&apos;s folder!</source>
        <translation>Det finns inte tillräckligt med diskutrymme i användarens mapp!</translation>
    </message>
    <message>
        <source>Fail to parse .lumo file!</source>
        <translation>Det gick inte att analysera .lumo-filen!</translation>
    </message>
    <message>
        <source>Fail to build .mov file!</source>
        <translation>Det gick inte att skapa .mov-filen!</translation>
    </message>
    <message>
        <source>Can&apos;t convert file with format H261.</source>
        <translation>Det går inte att konvertera filer i formatet H.261.</translation>
    </message>
    <message>
        <source>Converting %1, please wait...</source>
        <translation>Konverterar %1, vänta...</translation>
    </message>
    <message>
        <source>Do you want to replace the file %1?</source>
        <translation>Vill du ersätta filen %1?</translation>
    </message>
    <message>
        <source>No local port is free for the conversion&apos;s progress.</source>
        <translation>Ingen lokal port är ledig för konverteringens förlopp.</translation>
    </message>
    <message>
        <source>Memory limit:</source>
        <translation>Minnesgräns:</translation>
    </message>
    <message>
        <source>Memory the conversion may use. The default is a quarter of this computer&apos;s memory, from 400 MB to 4096 MB.</source>
        <translation>Minne som konverteringen får använda. Standard är en fjärdedel av datorns minne, från 400 MB till 4096 MB.</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Lokal</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Motpart</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Innehåll</translation>
    </message>
    <message>
        <source>The output file %1 cannot be created.</source>
        <translation>Utdatafilen %1 kan inte skapas.</translation>
    </message>
    <message>
        <source>M4A (sound only)</source>
        <translation>M4A (endast ljud)</translation>
    </message>
    <message>
        <source>WAV (sound only)</source>
        <translation>WAV (endast ljud)</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Intervall:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Från</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Till</translation>
    </message>
    <message>
        <source>start</source>
        <translation>början</translation>
    </message>
    <message>
        <source>end</source>
        <translation>slut</translation>
    </message>
    <message>
        <source>Seconds, or [h:]mm:ss; empty: the whole recording</source>
        <translation>Sekunder eller [t:]mm:ss; tomt: hela inspelningen</translation>
    </message>
    <message>
        <source>Player position</source>
        <translation>Spelarens position</translation>
    </message>
    <message>
        <source>From where the player is in this recording</source>
        <translation>Från där spelaren är i den här inspelningen</translation>
    </message>
    <message>
        <source>The player is not playing this recording.</source>
        <translation>Spelaren spelar inte upp den här inspelningen.</translation>
    </message>
    <message>
        <source>%1 is not a time: write seconds, or [h:]mm:ss.</source>
        <translation>%1 är ingen tid: skriv sekunder eller [t:]mm:ss.</translation>
    </message>
    <message>
        <source>The range must start before it ends, within the recording (%1).</source>
        <translation>Intervallet måste börja innan det slutar och ligga inom inspelningen (%1).</translation>
    </message>
    <message>
        <source>The range lies outside the recording.</source>
        <translation>Intervallet ligger utanför inspelningen.</translation>
    </message>
    <message>
        <source>Converting %1 (%2 of %3), please wait...</source>
        <translation>Konverterar %1 (%2 av %3), vänta...</translation>
    </message>
    <message>
        <source>%1 recordings</source>
        <translation>%1 inspelningar</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>väntar</translation>
    </message>
    <message>
        <source>converting</source>
        <translation>konverteras</translation>
    </message>
    <message>
        <source>done</source>
        <translation>klar</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>misslyckades</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>avbruten</translation>
    </message>
</context>
<context>
    <name>LumoConvert_thread</name>
    <message>
        <source>Can&apos;t start the converter.</source>
        <translation>Det går inte att starta konverteraren.</translation>
    </message>
    <message>
        <source>None file to be converted</source>
        <translation>Ingen fil att konvertera</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>The username or password is incorrect</source>
        <translation>Användarnamnet eller lösenordet är felaktigt</translation>
    </message>
    <message>
        <source>LumoConvert.exe has been called by other application!</source>
        <translation>LumoConvert.exe används redan av ett annat program!</translation>
    </message>
    <message>
        <source>No files to upload!</source>
        <translation>Inga filer att ladda upp!</translation>
    </message>
    <message>
        <source>Should select effective services!</source>
        <translation>Välj giltiga tjänster!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Ansluter</translation>
    </message>
    <message>
        <source>Request token...</source>
        <translation>Begär token...</translation>
    </message>
    <message>
        <source>Request token Failed!</source>
        <translation>Begäran om token misslyckades!</translation>
    </message>
    <message>
        <source>Request token Complete!</source>
        <translation>Begäran om token slutförd!</translation>
    </message>
</context>
<context>
    <name>RecordingMarks</name>
    <message>
        <source>Content shared at %1</source>
        <translation>Innehåll delat vid %1</translation>
    </message>
    <message>
        <source>Content stopped at %1</source>
        <translation>Innehåll stoppat vid %1</translation>
    </message>
    <message>
        <source>Far camera at %1</source>
        <translation>Fjärrkamera vid %1</translation>
    </message>
    <message>
        <source>Far camera left at %1</source>
        <translation>Fjärrkamera borta vid %1</translation>
    </message>
    <message>
        <source>Near camera at %1</source>
        <translation>Lokal kamera vid %1</translation>
    </message>
    <message>
        <source>Near camera left at %1</source>
        <translation>Lokal kamera borta vid %1</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Markeringar</translation>
    </message>
</context>
<context>
    <name>ResultMessage</name>
    <message>
        <source>%1 files in %2</source>
        <translation>%1 filer i %2</translation>
    </message>
    <message>
        <source>The recording is damaged: %1 bytes could not be read and were skipped.</source>
        <translation>Inspelningen är skadad: %1 byte kunde inte läsas och hoppades över.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Öppna mapp</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spela upp</translation>
    </message>
</context>
<context>
    <name>ServiceRow</name>
    <message>
        <source>Not linked</source>
        <translation>Inte kopplad</translation>
    </message>
    <message>
        <source>Linked</source>
        <translation>Kopplad</translation>
    </message>
    <message>
        <source>Linked: %1</source>
        <translation>Kopplad: %1</translation>
    </message>
    <message>
        <source>Link…</source>
        <translation>Länka…</translation>
    </message>
    <message>
        <source>Link a %1 account in the settings window</source>
        <translation>Länka ett %1-konto i inställningsfönstret</translation>
    </message>
    <message>
        <source>Link %1</source>
        <translation>Länka %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Setting</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Image Setting</source>
        <translation>Bildinställningar</translation>
    </message>
    <message>
        <source>Upload Setting</source>
        <translation>Uppladdningsinställningar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>Version %1

%2</source>
        <translation>Version %1

%2</translation>
    </message>
</context>
<context>
    <name>SettingsImage</name>
    <message>
        <source>Default file location</source>
        <translation>Standardplats för filer</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>Filformat</translation>
    </message>
    <message>
        <source>Bitmaps(*.bmp)</source>
        <translation>Bitmappar (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG Image Files(*.jpg)</source>
        <translation>JPEG-bilder (*.jpg)</translation>
    </message>
    <message>
        <source>Portable Network Graphics(*.png)</source>
        <translation>PNG-bilder (*.png)</translation>
    </message>
    <message>
        <source>Destination search / Browse Destination:</source>
        <translation>Sök mål / Bläddra efter mål:</translation>
    </message>
</context>
<context>
    <name>SettingsUpload</name>
    <message>
        <source>Activate</source>
        <translation>Aktivera</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Koppla från</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Mapp:</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Koppla</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>The file path is too long to be handed to the running program:
%1</source>
        <translation>Filsökvägen är för lång för att lämnas till det program som körs:
%1</translation>
    </message>
    <message>
        <source>You&apos;ve already opened this application!</source>
        <translation>Programmet är redan öppet!</translation>
    </message>
</context>
<context>
    <name>UiProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Convert Files</source>
        <translation>Konvertera filer</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Konverterar</translation>
    </message>
    <message>
        <source>Upload Files</source>
        <translation>Ladda upp filer</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Laddar upp...</translation>
    </message>
</context>
<context>
    <name>UiYouTubeUpload</name>
    <message>
        <source>Upload to YouTube</source>
        <translation>Ladda upp till YouTube</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Nyckelord</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Synlighet</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Offentlig</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Add the chapters to the description</source>
        <translation>Lägg till kapitlen i beskrivningen</translation>
    </message>
</context>
<context>
    <name>UiYouTubeUploadItem</name>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Nyckelord</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Synlighet</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Offentlig</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privat</translation>
    </message>
</context>
<context>
    <name>UploadManage</name>
    <message>
        <source>Upload</source>
        <translation>Ladda upp</translation>
    </message>
    <message>
        <source>Select online services for sharing your items.</source>
        <translation>Välj onlinetjänster för att dela dina objekt.</translation>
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
        <translation>Lägg till objekt genom att dra dem till rutan</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Support Service</source>
        <translation>Tjänst som stöds</translation>
    </message>
    <message>
        <source>to YouTube</source>
        <translation>till YouTube</translation>
    </message>
    <message>
        <source>to Dropbox</source>
        <translation>till Dropbox</translation>
    </message>
    <message>
        <source>to Google Drive</source>
        <translation>till Google Drive</translation>
    </message>
    <message>
        <source>Preparing upload process.</source>
        <translation>Förbereder uppladdningen.</translation>
    </message>
    <message>
        <source>Preparing upload file: %1</source>
        <translation>Förbereder uppladdning av fil: %1</translation>
    </message>
    <message>
        <source>Uploading file: %1</source>
        <translation>Laddar upp fil: %1</translation>
    </message>
    <message>
        <source>Transporting file: %1</source>
        <translation>Överför fil: %1</translation>
    </message>
    <message>
        <source>Add files…</source>
        <translation>Lägg till filer…</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Lägg till filer</translation>
    </message>
    <message>
        <source>Videos, pictures and recordings</source>
        <translation>Videor, bilder och inspelningar</translation>
    </message>
</context>
<context>
    <name>dazidaz_player</name>
    <message>
        <source>Start Recording</source>
        <translation>Starta inspelning</translation>
    </message>
    <message>
        <source>Start Export</source>
        <translation>Starta export</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Lumo files (*.lumo)</source>
        <translation>Lumo-filer (*.lumo)</translation>
    </message>
    <message>
        <source>Should load a lumo file first.</source>
        <translation>Läs in en Lumo-fil först.</translation>
    </message>
    <message>
        <source>Failed to play this file!</source>
        <translation>Det går inte att spela upp filen!</translation>
    </message>
    <message>
        <source>Zidadarero is playing!</source>
        <translation>Zidadarero spelar upp!</translation>
    </message>
    <message>
        <source>Please stop playing first</source>
        <translation>Stoppa uppspelningen först</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>Det går inte att öppna filen!</translation>
    </message>
    <message>
        <source>LumoConvert.exe has been called by other application!</source>
        <translation>LumoConvert.exe används redan av ett annat program!</translation>
    </message>
    <message>
        <source>Loading file, please wait...</source>
        <translation>Läser in filen, vänta...</translation>
    </message>
    <message>
        <source>Error occur when playing file:</source>
        <translation>Fel vid uppspelning av filen:</translation>
    </message>
    <message>
        <source>open file</source>
        <translation>Öppna fil</translation>
    </message>
    <message>
        <source>backward</source>
        <translation>Bakåt</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>Framåt</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>play</source>
        <translation>Spela upp</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>Paus</translation>
    </message>
    <message>
        <source>ScreenShot</source>
        <translation>Skärmbild</translation>
    </message>
    <message>
        <source>change layout</source>
        <translation>Byt layout</translation>
    </message>
    <message>
        <source>Convert &amp; Upload</source>
        <translation>Konvertera och ladda upp</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Sparad i %1</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>Det gick inte att spara %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>volym</translation>
    </message>
    <message>
        <source>volume (Up, Down; mute: M)</source>
        <translation>volym (Upp, Ned; ljud av: M)</translation>
    </message>
    <message>
        <source>position</source>
        <translation>position</translation>
    </message>
    <message>
        <source>position (Left, Right: 10 seconds)</source>
        <translation>position (Vänster, Höger: 10 sekunder)</translation>
    </message>
    <message>
        <source>video</source>
        <translation>video</translation>
    </message>
    <message>
        <source>file name</source>
        <translation>filnamn</translation>
    </message>
    <message>
        <source>elapsed and total time</source>
        <translation>förfluten och total tid</translation>
    </message>
    <message>
        <source>logo</source>
        <translation>logotyp</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>läser</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Lokal</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Motpart</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Innehåll</translation>
    </message>
    <message>
        <source>%1 large, %2 small</source>
        <translation>%1 stor, %2 liten</translation>
    </message>
    <message>
        <source>%1 beside %2</source>
        <translation>%1 bredvid %2</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öppna...</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Senaste filer</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Ögonblicksbild</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Helskärm</translation>
    </message>
    <message>
        <source>Only recordings can be played.</source>
        <translation>Endast inspelningar kan spelas upp.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a recording (.lumo file).</source>
        <translation>&quot;%1&quot; är inte en inspelning (.lumo-fil).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found in %2.</source>
        <translation>&quot;%1&quot; hittades inte i %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file.</source>
        <translation>&quot;%1&quot; är inte en fil.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <translation>&quot;%1&quot; kan inte läsas: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a recording: it does not begin with a recording header.</source>
        <translation>&quot;%1&quot; är inte en inspelning: den börjar inte med ett inspelningshuvud.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: it cannot be read past byte %2 of %3.</source>
        <translation>&quot;%1&quot; är skadad: den kan inte läsas efter byte %2 av %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read.</source>
        <translation>&quot;%1&quot; kan inte läsas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be played.</source>
        <translation>&quot;%1&quot; kunde inte spelas upp.</translation>
    </message>
    <message>
        <source>10 seconds back</source>
        <translation>10 sekunder bakåt</translation>
    </message>
    <message>
        <source>10 seconds on</source>
        <translation>10 sekunder framåt</translation>
    </message>
    <message>
        <source>Louder</source>
        <translation>Högre</translation>
    </message>
    <message>
        <source>Quieter</source>
        <translation>Lägre</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Ljud av</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Lämna helskärm</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>%1 large, %2 and %3 small</source>
        <translation>%1 stor, %2 och %3 små</translation>
    </message>
    <message>
        <source>Resumed at %1 (Home: from the start)</source>
        <translation>Återupptaget vid %1 (Home: från början)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hastighet</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Snabbare</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Långsammare</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Normal hastighet</translation>
    </message>
    <message>
        <source>Next mark</source>
        <translation>Nästa markering</translation>
    </message>
    <message>
        <source>Previous mark</source>
        <translation>Föregående markering</translation>
    </message>
    <message>
        <source>From the start</source>
        <translation>Från början</translation>
    </message>
    <message>
        <source>Open a recording (%1)</source>
        <translation>Öppna en inspelning (%1)</translation>
    </message>
    <message>
        <source>Recently opened:</source>
        <translation>Nyligen öppnade:</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>Nästa bild</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>Föregående bild</translation>
    </message>
</context>
<context>
    <name>myListView</name>
    <message>
        <source>size:%1MB</source>
        <translation>storlek: %1 MB</translation>
    </message>
</context>
</TS>
