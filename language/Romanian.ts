<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name>CLoadingThread</name>
    <message>
        <source>Loading file,please wait...</source>
        <translation>Se deschide fișierul, așteptați...</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>Fișierul nu poate fi deschis!</translation>
    </message>
    <message>
        <source>Error file !</source>
        <translation>Fișier eronat!</translation>
    </message>
    <message numerus="yes">
        <source>Damaged: %1 bytes skipped</source>
        <translation>
            <numerusform>Deteriorat: %1 octet omis</numerusform>
            <numerusform>Deteriorat: %1 octeți omiși</numerusform>
            <numerusform>Deteriorat: %1 de octeți omiși</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Chapters</name>
    <message>
        <source>Near camera joined</source>
        <translation>Camera locală s-a conectat</translation>
    </message>
    <message>
        <source>Near camera left</source>
        <translation>Camera locală s-a deconectat</translation>
    </message>
    <message>
        <source>Far camera joined</source>
        <translation>Camera la distanță s-a conectat</translation>
    </message>
    <message>
        <source>Far camera left</source>
        <translation>Camera la distanță s-a deconectat</translation>
    </message>
    <message>
        <source>Content sharing started</source>
        <translation>Partajarea conținutului a început</translation>
    </message>
    <message>
        <source>Content sharing stopped</source>
        <translation>Partajarea conținutului s-a oprit</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Început</translation>
    </message>
</context>
<context>
    <name>ConvertAndUpload</name>
    <message>
        <source>Convert &amp; Upload</source>
        <translation>Conversie și încărcare</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Conversie</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Încărcare</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Conversion completed.</source>
        <translation>Conversie finalizată.</translation>
    </message>
    <message>
        <source>Uploading completed.</source>
        <translation>Încărcare finalizată.</translation>
    </message>
    <message>
        <source>Uploading canceled.</source>
        <translation>Încărcare anulată.</translation>
    </message>
    <message>
        <source>Uploading failed.</source>
        <translation>Încărcarea a eșuat.</translation>
    </message>
</context>
<context>
    <name>DestinationCheck</name>
    <message>
        <source>Choose a destination folder for the converted files.</source>
        <translation>Alegeți un dosar de destinație pentru fișierele convertite.</translation>
    </message>
    <message>
        <source>The destination folder %1 does not exist. Choose another folder or create it.</source>
        <translation>Dosarul de destinație %1 nu există. Alegeți alt dosar sau creați-l.</translation>
    </message>
    <message>
        <source>The destination %1 is a file, not a folder. Choose a folder.</source>
        <translation>Destinația %1 este un fișier, nu un dosar. Alegeți un dosar.</translation>
    </message>
    <message>
        <source>No files can be created in the destination folder %1: it is read-only or you may not write there. Choose another folder.</source>
        <translation>Nu se pot crea fișiere în dosarul de destinație %1: este doar în citire sau nu aveți dreptul să scrieți acolo. Alegeți alt dosar.</translation>
    </message>
    <message>
        <source>The destination folder %1 has %2 MB free, but this conversion needs about %3 MB. Free some space or choose another folder.</source>
        <translation>Dosarul de destinație %1 are %2 MB liberi, dar această conversie are nevoie de aproximativ %3 MB. Eliberați spațiu sau alegeți alt dosar.</translation>
    </message>
    <message>
        <source>The destination folder %1 went away during the conversion; nothing was saved.</source>
        <translation>Dosarul de destinație %1 a dispărut în timpul conversiei; nu s-a salvat nimic.</translation>
    </message>
    <message>
        <source>The destination folder %1 stopped taking files during the conversion; nothing was saved.</source>
        <translation>Dosarul de destinație %1 nu a mai acceptat fișiere în timpul conversiei; nu s-a salvat nimic.</translation>
    </message>
</context>
<context>
    <name>IfUploadManager</name>
    <message>
        <source>Zidadarero does not have permission to upload files to your account. Do you want to grant permission to Zidadarero?</source>
        <translation>Zidadarero nu are permisiunea de a încărca fișiere în contul dvs. Doriți să acordați permisiunea aplicației Zidadarero?</translation>
    </message>
    <message>
        <source>Connection time out</source>
        <translation>Conexiunea a expirat</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>Eroare de rețea!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login Dropbox again!</source>
        <translation>Profilul de utilizator este incoerent, conectați-vă din nou la Dropbox!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login Google Drive again!</source>
        <translation>Profilul de utilizator este incoerent, conectați-vă din nou la Google Drive!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login YouTube again!</source>
        <translation>Profilul de utilizator este incoerent, conectați-vă din nou la YouTube!</translation>
    </message>
    <message>
        <source>%1 refused the upload: the account&apos;s quota is used up. Free some space or try again later.</source>
        <translation>%1 a refuzat încărcarea: cota contului este epuizată. Eliberați spațiu sau încercați din nou mai târziu.</translation>
    </message>
    <message>
        <source>%1 refused the upload: too many requests in a short time, even after waiting. Try again later.</source>
        <translation>%1 a refuzat încărcarea: prea multe cereri într-un timp scurt, chiar și după așteptare. Încercați din nou mai târziu.</translation>
    </message>
    <message>
        <source>This installation of the program has no client credentials for %1, so accounts cannot be linked and nothing can be uploaded there.

For whoever installs the program: register a client with %1 (the README explains how), then set %2 and %3, or %4 and %5 in the credentials file %6.</source>
        <translation>Această instalare a programului nu are date de autentificare de client pentru %1, deci nu se pot asocia conturi și nu se poate încărca nimic acolo.

Pentru cine instalează programul: înregistrați un client la %1 (README explică cum), apoi setați %2 și %3 sau %4 și %5 în fișierul de autentificare %6.</translation>
    </message>
    <message>
        <source>%1 sent the request on to another site. It was not followed, so that the account&apos;s authorisation stays with %1.</source>
        <translation>%1 a trimis cererea mai departe către alt site. Redirecționarea nu a fost urmată, pentru ca autorizarea contului să rămână la %1.</translation>
    </message>
</context>
<context>
    <name>LumoConvert</name>
    <message>
        <source>File information</source>
        <translation>Informații despre fișier</translation>
    </message>
    <message>
        <source>Video stream number:</source>
        <translation>Număr de fluxuri video:</translation>
    </message>
    <message>
        <source>Video stream type:</source>
        <translation>Tip de fluxuri video:</translation>
    </message>
    <message>
        <source>Conversion Settings</source>
        <translation>Setări de conversie</translation>
    </message>
    <message>
        <source>File Source:</source>
        <translation>Fișier sursă:</translation>
    </message>
    <message>
        <source>Choose Destination:</source>
        <translation>Alegeți destinația:</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Format de ieșire:</translation>
    </message>
    <message>
        <source>Embed time label</source>
        <translation>Încorporează marcajul de timp</translation>
    </message>
    <message>
        <source>Select layouts(If none selected, will be default):</source>
        <translation>Selectați aspectele (dacă nu selectați niciunul, se folosește cel implicit):</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Încărcare</translation>
    </message>
    <message>
        <source>Select online services for sharing your items.</source>
        <translation>Selectați serviciile online pentru partajarea elementelor.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Deschidere</translation>
    </message>
    <message>
        <source>Destination search / Browse Destination:</source>
        <translation>Căutare / Alegere destinație:</translation>
    </message>
    <message>
        <source>Single select!</source>
        <translation>Selecție unică!</translation>
    </message>
    <message>
        <source>Press Ctrl for multi-select!</source>
        <translation>Țineți apăsat Ctrl pentru selecție multiplă!</translation>
    </message>
    <message>
        <source>Existing file</source>
        <translation>Fișier existent</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>Should load a lumo file first.</source>
        <translation>Deschideți mai întâi un fișier Lumo.</translation>
    </message>
    <message>
        <source>There is no more space of disk for conversion!</source>
        <translation>Nu există suficient spațiu pe disc pentru conversie!</translation>
    </message>
    <message>
        <source>Parsing file:</source>
        <translation>Se analizează fișierul:</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Timp scurs</translation>
    </message>
    <message>
        <source>Canceling:</source>
        <translation>Se anulează:</translation>
    </message>
    <message>
        <source>Transcoding file:</source>
        <translation>Se transcodează fișierul:</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Timp rămas</translation>
    </message>
    <message>
        <source>Writing file:</source>
        <translation>Se scrie fișierul:</translation>
    </message>
    <message>
        <source>File Converting Canceled !</source>
        <translation>Conversia fișierului a fost anulată!</translation>
    </message>
    <message>
        <source>None file to be converted</source>
        <translation>Niciun fișier de convertit</translation>
    </message>
    <message>
        <source>Error file !</source>
        <translation>Fișier eronat!</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>Fișierul nu poate fi deschis!</translation>
    </message>
    <message>
        <source>Fail to convert file!</source>
        <translation>Conversia fișierului a eșuat!</translation>
    </message>
    <message>
        <source>Wrong output directory.</source>
        <translation>Dosar de ieșire greșit.</translation>
    </message>
    <message>
        <source>Wrong input directory</source>
        <translation>Dosar de intrare greșit</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Eroare neașteptată</translation>
    </message>
    <message>
        <source>Can&apos;t open layout.ini!</source>
        <translation>Nu se poate deschide layout.ini!</translation>
    </message>
    <message>
        <source>Can&apos;t open directory of user&apos;s folder!</source>
        <translation>Nu se poate deschide dosarul utilizatorului!</translation>
    </message>
    <message>
        <source>There is no more space of disk with user&apos;s folder!</source>
        <translation>Nu există suficient spațiu pe disc în dosarul utilizatorului!</translation>
    </message>
    <message>
        <source>Fail to parse .lumo file!</source>
        <translation>Analiza fișierului .lumo a eșuat!</translation>
    </message>
    <message>
        <source>Fail to build .mov file!</source>
        <translation>Crearea fișierului .mov a eșuat!</translation>
    </message>
    <message>
        <source>Can&apos;t convert file with format H261.</source>
        <translation>Fișierele în format H.261 nu pot fi convertite.</translation>
    </message>
    <message>
        <source>Converting %1, please wait...</source>
        <translation>Se convertește %1, așteptați...</translation>
    </message>
    <message>
        <source>Do you want to replace the file %1?</source>
        <translation>Doriți să înlocuiți fișierul %1?</translation>
    </message>
    <message>
        <source>No local port is free for the conversion&apos;s progress.</source>
        <translation>Niciun port local nu este liber pentru progresul conversiei.</translation>
    </message>
    <message>
        <source>Memory limit:</source>
        <translation>Limită de memorie:</translation>
    </message>
    <message>
        <source>Memory the conversion may use. The default is a quarter of this computer&apos;s memory, from 400 MB to 4096 MB.</source>
        <translation>Memoria pe care o poate folosi conversia. Implicit, un sfert din memoria acestui calculator, între 400 MB și 4096 MB.</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>La distanță</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Conținut</translation>
    </message>
    <message>
        <source>The output file %1 cannot be created.</source>
        <translation>Fișierul de ieșire %1 nu poate fi creat.</translation>
    </message>
    <message>
        <source>M4A (sound only)</source>
        <translation>M4A (doar sunet)</translation>
    </message>
    <message>
        <source>WAV (sound only)</source>
        <translation>WAV (doar sunet)</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Interval:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De la</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Până la</translation>
    </message>
    <message>
        <source>start</source>
        <translation>început</translation>
    </message>
    <message>
        <source>end</source>
        <translation>sfârșit</translation>
    </message>
    <message>
        <source>Seconds, or [h:]mm:ss; empty: the whole recording</source>
        <translation>Secunde sau [h:]mm:ss; gol: toată înregistrarea</translation>
    </message>
    <message>
        <source>Player position</source>
        <translation>Poziția playerului</translation>
    </message>
    <message>
        <source>From where the player is in this recording</source>
        <translation>De unde se află playerul în această înregistrare</translation>
    </message>
    <message>
        <source>The player is not playing this recording.</source>
        <translation>Playerul nu redă această înregistrare.</translation>
    </message>
    <message>
        <source>%1 is not a time: write seconds, or [h:]mm:ss.</source>
        <translation>%1 nu este un timp: scrieți secunde sau [h:]mm:ss.</translation>
    </message>
    <message>
        <source>The range must start before it ends, within the recording (%1).</source>
        <translation>Intervalul trebuie să înceapă înainte de a se termina, în cadrul înregistrării (%1).</translation>
    </message>
    <message>
        <source>The range lies outside the recording.</source>
        <translation>Intervalul se află în afara înregistrării.</translation>
    </message>
    <message>
        <source>Converting %1 (%2 of %3), please wait...</source>
        <translation>Se convertește %1 (%2 din %3), așteptați...</translation>
    </message>
    <message>
        <source>%1 recordings</source>
        <translation>%1 înregistrări</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>în așteptare</translation>
    </message>
    <message>
        <source>converting</source>
        <translation>se convertește</translation>
    </message>
    <message>
        <source>done</source>
        <translation>gata</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>eșuat</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>anulat</translation>
    </message>
</context>
<context>
    <name>LumoConvert_thread</name>
    <message>
        <source>Can&apos;t start the converter.</source>
        <translation>Convertorul nu poate fi pornit.</translation>
    </message>
    <message>
        <source>None file to be converted</source>
        <translation>Niciun fișier de convertit</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>The username or password is incorrect</source>
        <translation>Numele de utilizator sau parola sunt incorecte</translation>
    </message>
    <message>
        <source>LumoConvert.exe has been called by other application!</source>
        <translation>LumoConvert.exe este deja folosit de o altă aplicație!</translation>
    </message>
    <message>
        <source>No files to upload!</source>
        <translation>Nu există fișiere de încărcat!</translation>
    </message>
    <message>
        <source>Should select effective services!</source>
        <translation>Selectați servicii valide!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Se conectează</translation>
    </message>
    <message>
        <source>Request token...</source>
        <translation>Se solicită tokenul...</translation>
    </message>
    <message>
        <source>Request token Failed!</source>
        <translation>Solicitarea tokenului a eșuat!</translation>
    </message>
    <message>
        <source>Request token Complete!</source>
        <translation>Solicitarea tokenului s-a încheiat!</translation>
    </message>
</context>
<context>
    <name>RecordingMarks</name>
    <message>
        <source>Content shared at %1</source>
        <translation>Conținut partajat la %1</translation>
    </message>
    <message>
        <source>Content stopped at %1</source>
        <translation>Conținut oprit la %1</translation>
    </message>
    <message>
        <source>Far camera at %1</source>
        <translation>Camera la distanță la %1</translation>
    </message>
    <message>
        <source>Far camera left at %1</source>
        <translation>Camera la distanță a plecat la %1</translation>
    </message>
    <message>
        <source>Near camera at %1</source>
        <translation>Camera locală la %1</translation>
    </message>
    <message>
        <source>Near camera left at %1</source>
        <translation>Camera locală a plecat la %1</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Marcaje</translation>
    </message>
</context>
<context>
    <name>ResultMessage</name>
    <message>
        <source>%1 files in %2</source>
        <translation>%1 fișiere în %2</translation>
    </message>
    <message>
        <source>The recording is damaged: %1 bytes could not be read and were skipped.</source>
        <translation>Înregistrarea este deteriorată: %1 octeți nu au putut fi citiți și au fost săriți.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Deschide dosarul</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Redare</translation>
    </message>
</context>
<context>
    <name>ServiceRow</name>
    <message>
        <source>Not linked</source>
        <translation>Neconectat</translation>
    </message>
    <message>
        <source>Linked</source>
        <translation>Conectat</translation>
    </message>
    <message>
        <source>Linked: %1</source>
        <translation>Conectat: %1</translation>
    </message>
    <message>
        <source>Link…</source>
        <translation>Asociază…</translation>
    </message>
    <message>
        <source>Link a %1 account in the settings window</source>
        <translation>Asociați un cont %1 în fereastra de setări</translation>
    </message>
    <message>
        <source>Link %1</source>
        <translation>Asociază %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Setting</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Image Setting</source>
        <translation>Setări imagine</translation>
    </message>
    <message>
        <source>Upload Setting</source>
        <translation>Setări încărcare</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Despre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>Version %1

%2</source>
        <translation>Versiunea %1

%2</translation>
    </message>
</context>
<context>
    <name>SettingsImage</name>
    <message>
        <source>Default file location</source>
        <translation>Locația implicită a fișierelor</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>Format fișier</translation>
    </message>
    <message>
        <source>Bitmaps(*.bmp)</source>
        <translation>Imagini bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG Image Files(*.jpg)</source>
        <translation>Imagini JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>Portable Network Graphics(*.png)</source>
        <translation>Imagini PNG (*.png)</translation>
    </message>
    <message>
        <source>Destination search / Browse Destination:</source>
        <translation>Căutare / Alegere destinație:</translation>
    </message>
</context>
<context>
    <name>SettingsUpload</name>
    <message>
        <source>Activate</source>
        <translation>Activare</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Deconectare</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Dosar:</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Conectare</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Warning</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>The file path is too long to be handed to the running program:
%1</source>
        <translation>Calea fișierului este prea lungă pentru a fi transmisă programului care rulează:
%1</translation>
    </message>
    <message>
        <source>You&apos;ve already opened this application!</source>
        <translation>Aplicația este deja deschisă!</translation>
    </message>
</context>
<context>
    <name>UiProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Convert Files</source>
        <translation>Conversie fișiere</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Se convertește</translation>
    </message>
    <message>
        <source>Upload Files</source>
        <translation>Încărcare fișiere</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Se încarcă...</translation>
    </message>
</context>
<context>
    <name>UiYouTubeUpload</name>
    <message>
        <source>Upload to YouTube</source>
        <translation>Încărcare pe YouTube</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titlu</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Cuvânt cheie</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Vizibilitate</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Public</translation>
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
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Add the chapters to the description</source>
        <translation>Adaugă capitolele la descriere</translation>
    </message>
</context>
<context>
    <name>UiYouTubeUploadItem</name>
    <message>
        <source>File</source>
        <translation>Fișier</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Cuvânt cheie</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Vizibilitate</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Public</translation>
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
        <translation>Încărcare</translation>
    </message>
    <message>
        <source>Select online services for sharing your items.</source>
        <translation>Selectați serviciile online pentru partajarea elementelor.</translation>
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
        <translation>Adăugați elemente trăgându-le în această casetă</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Support Service</source>
        <translation>Serviciu acceptat</translation>
    </message>
    <message>
        <source>to YouTube</source>
        <translation>pe YouTube</translation>
    </message>
    <message>
        <source>to Dropbox</source>
        <translation>în Dropbox</translation>
    </message>
    <message>
        <source>to Google Drive</source>
        <translation>în Google Drive</translation>
    </message>
    <message>
        <source>Preparing upload process.</source>
        <translation>Se pregătește încărcarea.</translation>
    </message>
    <message>
        <source>Preparing upload file: %1</source>
        <translation>Se pregătește încărcarea fișierului: %1</translation>
    </message>
    <message>
        <source>Uploading file: %1</source>
        <translation>Se încarcă fișierul: %1</translation>
    </message>
    <message>
        <source>Transporting file: %1</source>
        <translation>Se transferă fișierul: %1</translation>
    </message>
    <message>
        <source>Add files…</source>
        <translation>Adaugă fișiere…</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Adaugă fișiere</translation>
    </message>
    <message>
        <source>Videos, pictures and recordings</source>
        <translation>Videoclipuri, imagini și înregistrări</translation>
    </message>
</context>
<context>
    <name>dazidaz_player</name>
    <message>
        <source>Start Recording</source>
        <translation>Pornire înregistrare</translation>
    </message>
    <message>
        <source>Start Export</source>
        <translation>Pornire export</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Deschidere</translation>
    </message>
    <message>
        <source>Lumo files (*.lumo)</source>
        <translation>Fișiere Lumo (*.lumo)</translation>
    </message>
    <message>
        <source>Should load a lumo file first.</source>
        <translation>Deschideți mai întâi un fișier Lumo.</translation>
    </message>
    <message>
        <source>Failed to play this file!</source>
        <translation>Acest fișier nu poate fi redat!</translation>
    </message>
    <message>
        <source>Zidadarero is playing!</source>
        <translation>Zidadarero redă în acest moment!</translation>
    </message>
    <message>
        <source>Please stop playing first</source>
        <translation>Opriți mai întâi redarea</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>Fișierul nu poate fi deschis!</translation>
    </message>
    <message>
        <source>LumoConvert.exe has been called by other application!</source>
        <translation>LumoConvert.exe este deja folosit de o altă aplicație!</translation>
    </message>
    <message>
        <source>Loading file, please wait...</source>
        <translation>Se deschide fișierul, așteptați...</translation>
    </message>
    <message>
        <source>Error occur when playing file:</source>
        <translation>Eroare la redarea fișierului:</translation>
    </message>
    <message>
        <source>open file</source>
        <translation>Deschide fișier</translation>
    </message>
    <message>
        <source>backward</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>Înainte</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>Oprire</translation>
    </message>
    <message>
        <source>play</source>
        <translation>Redare</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>Pauză</translation>
    </message>
    <message>
        <source>ScreenShot</source>
        <translation>Captură de ecran</translation>
    </message>
    <message>
        <source>change layout</source>
        <translation>Schimbă aspectul</translation>
    </message>
    <message>
        <source>Convert &amp; Upload</source>
        <translation>Conversie și încărcare</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Salvat în %1</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>Nu s-a putut salva %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>volum</translation>
    </message>
    <message>
        <source>volume (Up, Down; mute: M)</source>
        <translation>volum (Sus, Jos; fără sunet: M)</translation>
    </message>
    <message>
        <source>position</source>
        <translation>poziție</translation>
    </message>
    <message>
        <source>position (Left, Right: 10 seconds)</source>
        <translation>poziție (Stânga, Dreapta: 10 secunde)</translation>
    </message>
    <message>
        <source>video</source>
        <translation>video</translation>
    </message>
    <message>
        <source>file name</source>
        <translation>nume fișier</translation>
    </message>
    <message>
        <source>elapsed and total time</source>
        <translation>timp scurs și durată totală</translation>
    </message>
    <message>
        <source>logo</source>
        <translation>siglă</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>se citește</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>La distanță</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Conținut</translation>
    </message>
    <message>
        <source>%1 large, %2 small</source>
        <translation>%1 mare, %2 mic</translation>
    </message>
    <message>
        <source>%1 beside %2</source>
        <translation>%1 lângă %2</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Deschidere...</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Fișiere recente</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Instantaneu</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Ecran complet</translation>
    </message>
    <message>
        <source>Only recordings can be played.</source>
        <translation>Pot fi redate doar înregistrări.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a recording (.lumo file).</source>
        <translation>„%1” nu este o înregistrare (fișier .lumo).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found in %2.</source>
        <translation>„%1” nu a fost găsit în %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file.</source>
        <translation>„%1” nu este un fișier.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <translation>„%1” nu poate fi citit: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a recording: it does not begin with a recording header.</source>
        <translation>„%1” nu este o înregistrare: nu începe cu un antet de înregistrare.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: it cannot be read past byte %2 of %3.</source>
        <translation>„%1” este deteriorat: nu poate fi citit după octetul %2 din %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read.</source>
        <translation>„%1” nu poate fi citit.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be played.</source>
        <translation>„%1” nu a putut fi redat.</translation>
    </message>
    <message>
        <source>10 seconds back</source>
        <translation>Înapoi 10 secunde</translation>
    </message>
    <message>
        <source>10 seconds on</source>
        <translation>Înainte 10 secunde</translation>
    </message>
    <message>
        <source>Louder</source>
        <translation>Mai tare</translation>
    </message>
    <message>
        <source>Quieter</source>
        <translation>Mai încet</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Fără sunet</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Ieșire din ecran complet</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>%1 large, %2 and %3 small</source>
        <translation>%1 mare, %2 și %3 mici</translation>
    </message>
    <message>
        <source>Resumed at %1 (Home: from the start)</source>
        <translation>Reluat de la %1 (Home: de la început)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Viteză</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Mai repede</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Mai încet</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Viteză normală</translation>
    </message>
    <message>
        <source>Next mark</source>
        <translation>Marcajul următor</translation>
    </message>
    <message>
        <source>Previous mark</source>
        <translation>Marcajul anterior</translation>
    </message>
    <message>
        <source>From the start</source>
        <translation>De la început</translation>
    </message>
    <message>
        <source>Open a recording (%1)</source>
        <translation>Deschideți o înregistrare (%1)</translation>
    </message>
    <message>
        <source>Recently opened:</source>
        <translation>Deschise recent:</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>Imaginea următoare</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>Imaginea anterioară</translation>
    </message>
</context>
<context>
    <name>myListView</name>
    <message>
        <source>size:%1MB</source>
        <translation>dimensiune: %1 MB</translation>
    </message>
</context>
</TS>
