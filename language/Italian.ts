<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CLoadingThread</name>
    <message>
        <source>Loading file,please wait...</source>
        <translation>Apertura del file in corso, attendere...</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>Impossibile aprire il file!</translation>
    </message>
    <message>
        <source>Error file !</source>
        <translation>File errato!</translation>
    </message>
    <message numerus="yes">
        <source>Damaged: %1 bytes skipped</source>
        <translation>
            <numerusform>Danneggiato: %1 byte ignorato</numerusform>
            <numerusform>Danneggiato: %1 byte ignorati</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Chapters</name>
    <message>
        <source>Near camera joined</source>
        <translation>Videocamera locale collegata</translation>
    </message>
    <message>
        <source>Near camera left</source>
        <translation>Videocamera locale scollegata</translation>
    </message>
    <message>
        <source>Far camera joined</source>
        <translation>Videocamera remota collegata</translation>
    </message>
    <message>
        <source>Far camera left</source>
        <translation>Videocamera remota scollegata</translation>
    </message>
    <message>
        <source>Content sharing started</source>
        <translation>Condivisione contenuto avviata</translation>
    </message>
    <message>
        <source>Content sharing stopped</source>
        <translation>Condivisione contenuto interrotta</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
</context>
<context>
    <name>ConvertAndUpload</name>
    <message>
        <source>Convert &amp; Upload</source>
        <translation>Converti e carica</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converti</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Conversion completed.</source>
        <translation>Conversione completata.</translation>
    </message>
    <message>
        <source>Uploading completed.</source>
        <translation>Caricamento completato.</translation>
    </message>
    <message>
        <source>Uploading canceled.</source>
        <translation>Caricamento annullato.</translation>
    </message>
    <message>
        <source>Uploading failed.</source>
        <translation>Caricamento non riuscito.</translation>
    </message>
</context>
<context>
    <name>DestinationCheck</name>
    <message>
        <source>Choose a destination folder for the converted files.</source>
        <translation>Scegliere una cartella di destinazione per i file convertiti.</translation>
    </message>
    <message>
        <source>The destination folder %1 does not exist. Choose another folder or create it.</source>
        <translation>La cartella di destinazione %1 non esiste. Sceglierne un&apos;altra o crearla.</translation>
    </message>
    <message>
        <source>The destination %1 is a file, not a folder. Choose a folder.</source>
        <translation>La destinazione %1 è un file, non una cartella. Scegliere una cartella.</translation>
    </message>
    <message>
        <source>No files can be created in the destination folder %1: it is read-only or you may not write there. Choose another folder.</source>
        <translation>Impossibile creare file nella cartella di destinazione %1: è di sola lettura o non si hanno i permessi di scrittura. Scegliere un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>The destination folder %1 has %2 MB free, but this conversion needs about %3 MB. Free some space or choose another folder.</source>
        <translation>La cartella di destinazione %1 ha %2 MB liberi, ma questa conversione richiede circa %3 MB. Liberare spazio o scegliere un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>The destination folder %1 went away during the conversion; nothing was saved.</source>
        <translation>La cartella di destinazione %1 è scomparsa durante la conversione; non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>The destination folder %1 stopped taking files during the conversion; nothing was saved.</source>
        <translation>La cartella di destinazione %1 ha smesso di accettare file durante la conversione; non è stato salvato nulla.</translation>
    </message>
</context>
<context>
    <name>IfUploadManager</name>
    <message>
        <source>Zidadarero does not have permission to upload files to your account. Do you want to grant permission to Zidadarero?</source>
        <translation>Zidadarero non dispone dell&apos;autorizzazione per caricare file sul tuo account. Vuoi concedere l&apos;autorizzazione a Zidadarero?</translation>
    </message>
    <message>
        <source>Connection time out</source>
        <translation>Timeout della connessione</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>Errore di rete!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login Dropbox again!</source>
        <translation>Il profilo utente non è coerente, accedi di nuovo a Dropbox!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login Google Drive again!</source>
        <translation>Il profilo utente non è coerente, accedi di nuovo a Google Drive!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login YouTube again!</source>
        <translation>Il profilo utente non è coerente, accedi di nuovo a YouTube!</translation>
    </message>
    <message>
        <source>%1 refused the upload: the account&apos;s quota is used up. Free some space or try again later.</source>
        <translation>%1 ha rifiutato il caricamento: la quota dell&apos;account è esaurita. Libera spazio o riprova più tardi.</translation>
    </message>
    <message>
        <source>%1 refused the upload: too many requests in a short time, even after waiting. Try again later.</source>
        <translation>%1 ha rifiutato il caricamento: troppe richieste in poco tempo, anche dopo l&apos;attesa. Riprova più tardi.</translation>
    </message>
    <message>
        <source>This installation of the program has no client credentials for %1, so accounts cannot be linked and nothing can be uploaded there.

For whoever installs the program: register a client with %1 (the README explains how), then set %2 and %3, or %4 and %5 in the credentials file %6.</source>
        <translation>Questa installazione del programma non ha credenziali client per %1, quindi non è possibile collegare account né caricare nulla.

Per chi installa il programma: registrare un client presso %1 (il README spiega come), quindi impostare %2 e %3, oppure %4 e %5 nel file delle credenziali %6.</translation>
    </message>
    <message>
        <source>%1 sent the request on to another site. It was not followed, so that the account&apos;s authorisation stays with %1.</source>
        <translation>%1 ha inoltrato la richiesta a un altro sito. Il reindirizzamento non è stato seguito, così l&apos;autorizzazione dell&apos;account resta presso %1.</translation>
    </message>
</context>
<context>
    <name>LumoConvert</name>
    <message>
        <source>File information</source>
        <translation>Informazioni sul file</translation>
    </message>
    <message>
        <source>Video stream number:</source>
        <translation>Numero di flussi video:</translation>
    </message>
    <message>
        <source>Video stream type:</source>
        <translation>Tipo di flussi video:</translation>
    </message>
    <message>
        <source>Conversion Settings</source>
        <translation>Impostazioni di conversione</translation>
    </message>
    <message>
        <source>File Source:</source>
        <translation>File di origine:</translation>
    </message>
    <message>
        <source>Choose Destination:</source>
        <translation>Scegli destinazione:</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Formato di output:</translation>
    </message>
    <message>
        <source>Embed time label</source>
        <translation>Incorpora indicazione oraria</translation>
    </message>
    <message>
        <source>Select layouts(If none selected, will be default):</source>
        <translation>Seleziona i layout (se non ne selezioni nessuno, verrà usato quello predefinito):</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Select online services for sharing your items.</source>
        <translation>Seleziona i servizi online con cui condividere i tuoi elementi.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Destination search / Browse Destination:</source>
        <translation>Cerca / Sfoglia destinazione:</translation>
    </message>
    <message>
        <source>Single select!</source>
        <translation>Selezione singola!</translation>
    </message>
    <message>
        <source>Press Ctrl for multi-select!</source>
        <translation>Tieni premuto Ctrl per la selezione multipla!</translation>
    </message>
    <message>
        <source>Existing file</source>
        <translation>File esistente</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Should load a lumo file first.</source>
        <translation>Apri prima un file Lumo.</translation>
    </message>
    <message>
        <source>There is no more space of disk for conversion!</source>
        <translation>Spazio su disco insufficiente per la conversione!</translation>
    </message>
    <message>
        <source>Parsing file:</source>
        <translation>Analisi del file:</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Tempo trascorso</translation>
    </message>
    <message>
        <source>Canceling:</source>
        <translation>Annullamento:</translation>
    </message>
    <message>
        <source>Transcoding file:</source>
        <translation>Transcodifica del file:</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tempo rimanente</translation>
    </message>
    <message>
        <source>Writing file:</source>
        <translation>Scrittura del file:</translation>
    </message>
    <message>
        <source>File Converting Canceled !</source>
        <translation>Conversione del file annullata!</translation>
    </message>
    <message>
        <source>None file to be converted</source>
        <translation>Nessun file da convertire</translation>
    </message>
    <message>
        <source>Error file !</source>
        <translation>File errato!</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>Impossibile aprire il file!</translation>
    </message>
    <message>
        <source>Fail to convert file!</source>
        <translation>Impossibile convertire il file!</translation>
    </message>
    <message>
        <source>Wrong output directory.</source>
        <translation>Cartella di output errata.</translation>
    </message>
    <message>
        <source>Wrong input directory</source>
        <translation>Cartella di input errata</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Errore imprevisto</translation>
    </message>
    <message>
        <source>Can&apos;t open layout.ini!</source>
        <translation>Impossibile aprire layout.ini!</translation>
    </message>
    <message>
        <source>Can&apos;t open directory of user&apos;s folder!</source>
        <translation>Impossibile aprire la cartella dell&apos;utente!</translation>
    </message>
    <message>
        <source>There is no more space of disk with user&apos;s folder!</source>
        <translation>Spazio su disco insufficiente nella cartella dell&apos;utente!</translation>
    </message>
    <message>
        <source>Fail to parse .lumo file!</source>
        <translation>Impossibile analizzare il file .lumo!</translation>
    </message>
    <message>
        <source>Fail to build .mov file!</source>
        <translation>Impossibile creare il file .mov!</translation>
    </message>
    <message>
        <source>Can&apos;t convert file with format H261.</source>
        <translation>Impossibile convertire file in formato H.261.</translation>
    </message>
    <message>
        <source>Converting %1, please wait...</source>
        <translation>Conversione di %1 in corso, attendere...</translation>
    </message>
    <message>
        <source>Do you want to replace the file %1?</source>
        <translation>Vuoi sostituire il file %1?</translation>
    </message>
    <message>
        <source>No local port is free for the conversion&apos;s progress.</source>
        <translation>Nessuna porta locale libera per l&apos;avanzamento della conversione.</translation>
    </message>
    <message>
        <source>Memory limit:</source>
        <translation>Limite di memoria:</translation>
    </message>
    <message>
        <source>Memory the conversion may use. The default is a quarter of this computer&apos;s memory, from 400 MB to 4096 MB.</source>
        <translation>Memoria che la conversione può usare. Il valore predefinito è un quarto della memoria di questo computer, da 400 MB a 4096 MB.</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Locale</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Remoto</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenuto</translation>
    </message>
    <message>
        <source>The output file %1 cannot be created.</source>
        <translation>Impossibile creare il file di output %1.</translation>
    </message>
    <message>
        <source>M4A (sound only)</source>
        <translation>M4A (solo audio)</translation>
    </message>
    <message>
        <source>WAV (sound only)</source>
        <translation>WAV (solo audio)</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Intervallo:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>start</source>
        <translation>inizio</translation>
    </message>
    <message>
        <source>end</source>
        <translation>fine</translation>
    </message>
    <message>
        <source>Seconds, or [h:]mm:ss; empty: the whole recording</source>
        <translation>Secondi, oppure [h:]mm:ss; vuoto: tutta la registrazione</translation>
    </message>
    <message>
        <source>Player position</source>
        <translation>Posizione del lettore</translation>
    </message>
    <message>
        <source>From where the player is in this recording</source>
        <translation>Dal punto in cui si trova il lettore in questa registrazione</translation>
    </message>
    <message>
        <source>The player is not playing this recording.</source>
        <translation>Il lettore non sta riproducendo questa registrazione.</translation>
    </message>
    <message>
        <source>%1 is not a time: write seconds, or [h:]mm:ss.</source>
        <translation>%1 non è un tempo: scrivere secondi oppure [h:]mm:ss.</translation>
    </message>
    <message>
        <source>The range must start before it ends, within the recording (%1).</source>
        <translation>L&apos;intervallo deve iniziare prima di finire, entro la registrazione (%1).</translation>
    </message>
    <message>
        <source>The range lies outside the recording.</source>
        <translation>L&apos;intervallo è fuori dalla registrazione.</translation>
    </message>
    <message>
        <source>Converting %1 (%2 of %3), please wait...</source>
        <translation>Conversione di %1 (%2 di %3), attendere...</translation>
    </message>
    <message>
        <source>%1 recordings</source>
        <translation>%1 registrazioni</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>in attesa</translation>
    </message>
    <message>
        <source>converting</source>
        <translation>in conversione</translation>
    </message>
    <message>
        <source>done</source>
        <translation>completato</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>non riuscito</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annullato</translation>
    </message>
</context>
<context>
    <name>LumoConvert_thread</name>
    <message>
        <source>Can&apos;t start the converter.</source>
        <translation>Impossibile avviare il convertitore.</translation>
    </message>
    <message>
        <source>None file to be converted</source>
        <translation>Nessun file da convertire</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>The username or password is incorrect</source>
        <translation>Nome utente o password non corretti</translation>
    </message>
    <message>
        <source>LumoConvert.exe has been called by other application!</source>
        <translation>LumoConvert.exe è già in uso da parte di un&apos;altra applicazione!</translation>
    </message>
    <message>
        <source>No files to upload!</source>
        <translation>Nessun file da caricare!</translation>
    </message>
    <message>
        <source>Should select effective services!</source>
        <translation>Seleziona servizi validi!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connessione in corso</translation>
    </message>
    <message>
        <source>Request token...</source>
        <translation>Richiesta del token...</translation>
    </message>
    <message>
        <source>Request token Failed!</source>
        <translation>Richiesta del token non riuscita!</translation>
    </message>
    <message>
        <source>Request token Complete!</source>
        <translation>Richiesta del token completata!</translation>
    </message>
</context>
<context>
    <name>RecordingMarks</name>
    <message>
        <source>Content shared at %1</source>
        <translation>Contenuto condiviso a %1</translation>
    </message>
    <message>
        <source>Content stopped at %1</source>
        <translation>Contenuto interrotto a %1</translation>
    </message>
    <message>
        <source>Far camera at %1</source>
        <translation>Videocamera remota a %1</translation>
    </message>
    <message>
        <source>Far camera left at %1</source>
        <translation>Videocamera remota uscita a %1</translation>
    </message>
    <message>
        <source>Near camera at %1</source>
        <translation>Videocamera locale a %1</translation>
    </message>
    <message>
        <source>Near camera left at %1</source>
        <translation>Videocamera locale uscita a %1</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Segni</translation>
    </message>
</context>
<context>
    <name>ResultMessage</name>
    <message>
        <source>%1 files in %2</source>
        <translation>%1 file in %2</translation>
    </message>
    <message>
        <source>The recording is damaged: %1 bytes could not be read and were skipped.</source>
        <translation>La registrazione è danneggiata: %1 byte non sono leggibili e sono stati saltati.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
</context>
<context>
    <name>ServiceRow</name>
    <message>
        <source>Not linked</source>
        <translation>Non collegato</translation>
    </message>
    <message>
        <source>Linked</source>
        <translation>Collegato</translation>
    </message>
    <message>
        <source>Linked: %1</source>
        <translation>Collegato: %1</translation>
    </message>
    <message>
        <source>Link…</source>
        <translation>Collega…</translation>
    </message>
    <message>
        <source>Link a %1 account in the settings window</source>
        <translation>Collega un account %1 nella finestra delle impostazioni</translation>
    </message>
    <message>
        <source>Link %1</source>
        <translation>Collega %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Setting</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Image Setting</source>
        <translation>Impostazioni immagine</translation>
    </message>
    <message>
        <source>Upload Setting</source>
        <translation>Impostazioni di caricamento</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>Version %1

%2</source>
        <translation>Versione %1

%2</translation>
    </message>
</context>
<context>
    <name>SettingsImage</name>
    <message>
        <source>Default file location</source>
        <translation>Percorso predefinito dei file</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>Formato file</translation>
    </message>
    <message>
        <source>Bitmaps(*.bmp)</source>
        <translation>Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG Image Files(*.jpg)</source>
        <translation>Immagini JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>Portable Network Graphics(*.png)</source>
        <translation>Immagini PNG (*.png)</translation>
    </message>
    <message>
        <source>Destination search / Browse Destination:</source>
        <translation>Cerca / Sfoglia destinazione:</translation>
    </message>
</context>
<context>
    <name>SettingsUpload</name>
    <message>
        <source>Activate</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Scollega</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Cartella:</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Collega</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>The file path is too long to be handed to the running program:
%1</source>
        <translation>Il percorso del file è troppo lungo per essere passato al programma in esecuzione:
%1</translation>
    </message>
    <message>
        <source>You&apos;ve already opened this application!</source>
        <translation>L&apos;applicazione è già aperta!</translation>
    </message>
</context>
<context>
    <name>UiProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Convert Files</source>
        <translation>Converti file</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Conversione in corso</translation>
    </message>
    <message>
        <source>Upload Files</source>
        <translation>Carica file</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Caricamento in corso...</translation>
    </message>
</context>
<context>
    <name>UiYouTubeUpload</name>
    <message>
        <source>Upload to YouTube</source>
        <translation>Carica su YouTube</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Parola chiave</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Visibilità</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Pubblico</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privato</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Add the chapters to the description</source>
        <translation>Aggiungi i capitoli alla descrizione</translation>
    </message>
</context>
<context>
    <name>UiYouTubeUploadItem</name>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Parola chiave</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Visibilità</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Pubblico</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privato</translation>
    </message>
</context>
<context>
    <name>UploadManage</name>
    <message>
        <source>Upload</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Select online services for sharing your items.</source>
        <translation>Seleziona i servizi online con cui condividere i tuoi elementi.</translation>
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
        <translation>Aggiungi elementi trascinandoli in questa casella</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Support Service</source>
        <translation>Servizio supportato</translation>
    </message>
    <message>
        <source>to YouTube</source>
        <translation>su YouTube</translation>
    </message>
    <message>
        <source>to Dropbox</source>
        <translation>su Dropbox</translation>
    </message>
    <message>
        <source>to Google Drive</source>
        <translation>su Google Drive</translation>
    </message>
    <message>
        <source>Preparing upload process.</source>
        <translation>Preparazione del caricamento.</translation>
    </message>
    <message>
        <source>Preparing upload file: %1</source>
        <translation>Preparazione del caricamento del file: %1</translation>
    </message>
    <message>
        <source>Uploading file: %1</source>
        <translation>Caricamento del file: %1</translation>
    </message>
    <message>
        <source>Transporting file: %1</source>
        <translation>Trasferimento del file: %1</translation>
    </message>
    <message>
        <source>Add files…</source>
        <translation>Aggiungi file…</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>Videos, pictures and recordings</source>
        <translation>Video, immagini e registrazioni</translation>
    </message>
</context>
<context>
    <name>dazidaz_player</name>
    <message>
        <source>Start Recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>Start Export</source>
        <translation>Avvia esportazione</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Lumo files (*.lumo)</source>
        <translation>File Lumo (*.lumo)</translation>
    </message>
    <message>
        <source>Should load a lumo file first.</source>
        <translation>Apri prima un file Lumo.</translation>
    </message>
    <message>
        <source>Failed to play this file!</source>
        <translation>Impossibile riprodurre questo file!</translation>
    </message>
    <message>
        <source>Zidadarero is playing!</source>
        <translation>Zidadarero è in riproduzione!</translation>
    </message>
    <message>
        <source>Please stop playing first</source>
        <translation>Interrompi prima la riproduzione</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>Impossibile aprire il file!</translation>
    </message>
    <message>
        <source>LumoConvert.exe has been called by other application!</source>
        <translation>LumoConvert.exe è già in uso da parte di un&apos;altra applicazione!</translation>
    </message>
    <message>
        <source>Loading file, please wait...</source>
        <translation>Apertura del file in corso, attendere...</translation>
    </message>
    <message>
        <source>Error occur when playing file:</source>
        <translation>Errore durante la riproduzione del file:</translation>
    </message>
    <message>
        <source>open file</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>backward</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>ScreenShot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>change layout</source>
        <translation>Cambia layout</translation>
    </message>
    <message>
        <source>Convert &amp; Upload</source>
        <translation>Converti e carica</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Salvato in %1</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>Impossibile salvare %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>volume</translation>
    </message>
    <message>
        <source>volume (Up, Down; mute: M)</source>
        <translation>volume (Su, Giù; muto: M)</translation>
    </message>
    <message>
        <source>position</source>
        <translation>posizione</translation>
    </message>
    <message>
        <source>position (Left, Right: 10 seconds)</source>
        <translation>posizione (Sinistra, Destra: 10 secondi)</translation>
    </message>
    <message>
        <source>video</source>
        <translation>video</translation>
    </message>
    <message>
        <source>file name</source>
        <translation>nome del file</translation>
    </message>
    <message>
        <source>elapsed and total time</source>
        <translation>tempo trascorso e totale</translation>
    </message>
    <message>
        <source>logo</source>
        <translation>logo</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>lettura in corso</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Locale</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Remoto</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenuto</translation>
    </message>
    <message>
        <source>%1 large, %2 small</source>
        <translation>%1 grande, %2 piccolo</translation>
    </message>
    <message>
        <source>%1 beside %2</source>
        <translation>%1 accanto a %2</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Apri...</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>File recenti</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Only recordings can be played.</source>
        <translation>È possibile riprodurre solo registrazioni.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a recording (.lumo file).</source>
        <translation>&quot;%1&quot; non è una registrazione (file .lumo).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found in %2.</source>
        <translation>&quot;%1&quot; non è stato trovato in %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file.</source>
        <translation>&quot;%1&quot; non è un file.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <translation>Impossibile leggere &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a recording: it does not begin with a recording header.</source>
        <translation>&quot;%1&quot; non è una registrazione: non inizia con un&apos;intestazione di registrazione.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: it cannot be read past byte %2 of %3.</source>
        <translation>&quot;%1&quot; è danneggiato: non può essere letto oltre il byte %2 di %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read.</source>
        <translation>Impossibile leggere &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be played.</source>
        <translation>Impossibile riprodurre &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>10 seconds back</source>
        <translation>Indietro di 10 secondi</translation>
    </message>
    <message>
        <source>10 seconds on</source>
        <translation>Avanti di 10 secondi</translation>
    </message>
    <message>
        <source>Louder</source>
        <translation>Più forte</translation>
    </message>
    <message>
        <source>Quieter</source>
        <translation>Più piano</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Disattiva audio</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Esci da schermo intero</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>%1 large, %2 and %3 small</source>
        <translation>%1 grande, %2 e %3 piccoli</translation>
    </message>
    <message>
        <source>Resumed at %1 (Home: from the start)</source>
        <translation>Ripreso da %1 (Home: dall&apos;inizio)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Più veloce</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Più lento</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Velocità normale</translation>
    </message>
    <message>
        <source>Next mark</source>
        <translation>Segno successivo</translation>
    </message>
    <message>
        <source>Previous mark</source>
        <translation>Segno precedente</translation>
    </message>
    <message>
        <source>From the start</source>
        <translation>Dall&apos;inizio</translation>
    </message>
    <message>
        <source>Open a recording (%1)</source>
        <translation>Aprire una registrazione (%1)</translation>
    </message>
    <message>
        <source>Recently opened:</source>
        <translation>Aperti di recente:</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>Immagine successiva</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>Immagine precedente</translation>
    </message>
</context>
<context>
    <name>myListView</name>
    <message>
        <source>size:%1MB</source>
        <translation>dimensione: %1 MB</translation>
    </message>
</context>
</TS>
