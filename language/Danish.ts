<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>CLoadingThread</name>
    <message>
        <source>Loading file,please wait...</source>
        <translation>Indlæser fil, vent venligst...</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>Filen kan ikke åbnes!</translation>
    </message>
    <message>
        <source>Error file !</source>
        <translation>Fejl i filen!</translation>
    </message>
    <message numerus="yes">
        <source>Damaged: %1 bytes skipped</source>
        <translation>
            <numerusform>Beskadiget: %1 byte sprunget over</numerusform>
            <numerusform>Beskadiget: %1 byte sprunget over</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Chapters</name>
    <message>
        <source>Near camera joined</source>
        <translation>Lokalt kamera tilsluttet</translation>
    </message>
    <message>
        <source>Near camera left</source>
        <translation>Lokalt kamera forsvandt</translation>
    </message>
    <message>
        <source>Far camera joined</source>
        <translation>Modpartens kamera tilsluttet</translation>
    </message>
    <message>
        <source>Far camera left</source>
        <translation>Modpartens kamera forsvandt</translation>
    </message>
    <message>
        <source>Content sharing started</source>
        <translation>Deling af indhold startet</translation>
    </message>
    <message>
        <source>Content sharing stopped</source>
        <translation>Deling af indhold stoppet</translation>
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
        <translation>Konvertér og upload</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konvertér</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Conversion completed.</source>
        <translation>Konverteringen er fuldført.</translation>
    </message>
    <message>
        <source>Uploading completed.</source>
        <translation>Upload fuldført.</translation>
    </message>
    <message>
        <source>Uploading canceled.</source>
        <translation>Upload annulleret.</translation>
    </message>
    <message>
        <source>Uploading failed.</source>
        <translation>Upload mislykkedes.</translation>
    </message>
</context>
<context>
    <name>DestinationCheck</name>
    <message>
        <source>Choose a destination folder for the converted files.</source>
        <translation>Vælg en destinationsmappe til de konverterede filer.</translation>
    </message>
    <message>
        <source>The destination folder %1 does not exist. Choose another folder or create it.</source>
        <translation>Destinationsmappen %1 findes ikke. Vælg en anden mappe, eller opret den.</translation>
    </message>
    <message>
        <source>The destination %1 is a file, not a folder. Choose a folder.</source>
        <translation>Destinationen %1 er en fil, ikke en mappe. Vælg en mappe.</translation>
    </message>
    <message>
        <source>No files can be created in the destination folder %1: it is read-only or you may not write there. Choose another folder.</source>
        <translation>Der kan ikke oprettes filer i destinationsmappen %1: den er skrivebeskyttet, eller du må ikke skrive i den. Vælg en anden mappe.</translation>
    </message>
    <message>
        <source>The destination folder %1 has %2 MB free, but this conversion needs about %3 MB. Free some space or choose another folder.</source>
        <translation>Destinationsmappen %1 har %2 MB ledigt, men denne konvertering kræver ca. %3 MB. Frigør plads, eller vælg en anden mappe.</translation>
    </message>
    <message>
        <source>The destination folder %1 went away during the conversion; nothing was saved.</source>
        <translation>Destinationsmappen %1 forsvandt under konverteringen; intet blev gemt.</translation>
    </message>
    <message>
        <source>The destination folder %1 stopped taking files during the conversion; nothing was saved.</source>
        <translation>Destinationsmappen %1 holdt op med at modtage filer under konverteringen; intet blev gemt.</translation>
    </message>
</context>
<context>
    <name>IfUploadManager</name>
    <message>
        <source>Zidadarero does not have permission to upload files to your account. Do you want to grant permission to Zidadarero?</source>
        <translation>Zidadarero har ikke tilladelse til at uploade filer til din konto. Vil du give Zidadarero tilladelse?</translation>
    </message>
    <message>
        <source>Connection time out</source>
        <translation>Forbindelsen fik timeout</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>Netværksfejl!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login Dropbox again!</source>
        <translation>Brugerprofilen er inkonsistent. Log ind på Dropbox igen!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login Google Drive again!</source>
        <translation>Brugerprofilen er inkonsistent. Log ind på Google Drive igen!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login YouTube again!</source>
        <translation>Brugerprofilen er inkonsistent. Log ind på YouTube igen!</translation>
    </message>
    <message>
        <source>%1 refused the upload: the account&apos;s quota is used up. Free some space or try again later.</source>
        <translation>%1 afviste uploadet: kontoens kvote er brugt op. Frigør plads, eller prøv igen senere.</translation>
    </message>
    <message>
        <source>%1 refused the upload: too many requests in a short time, even after waiting. Try again later.</source>
        <translation>%1 afviste uploadet: for mange anmodninger på kort tid, også efter at have ventet. Prøv igen senere.</translation>
    </message>
    <message>
        <source>This installation of the program has no client credentials for %1, so accounts cannot be linked and nothing can be uploaded there.

For whoever installs the program: register a client with %1 (the README explains how), then set %2 and %3, or %4 and %5 in the credentials file %6.</source>
        <translation>Denne installation af programmet har ingen klientoplysninger til %1, så konti kan ikke tilknyttes, og intet kan uploades dertil.

Til den, der installerer programmet: registrer en klient hos %1 (README forklarer hvordan), og angiv derefter %2 og %3, eller %4 og %5 i oplysningsfilen %6.</translation>
    </message>
    <message>
        <source>%1 sent the request on to another site. It was not followed, so that the account&apos;s authorisation stays with %1.</source>
        <translation>%1 sendte anmodningen videre til et andet websted. Den blev ikke fulgt, så kontoens autorisation forbliver hos %1.</translation>
    </message>
</context>
<context>
    <name>LumoConvert</name>
    <message>
        <source>File information</source>
        <translation>Filoplysninger</translation>
    </message>
    <message>
        <source>Video stream number:</source>
        <translation>Antal videostreams:</translation>
    </message>
    <message>
        <source>Video stream type:</source>
        <translation>Type af videostreams:</translation>
    </message>
    <message>
        <source>Conversion Settings</source>
        <translation>Konverteringsindstillinger</translation>
    </message>
    <message>
        <source>File Source:</source>
        <translation>Kildefil:</translation>
    </message>
    <message>
        <source>Choose Destination:</source>
        <translation>Vælg destination:</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Outputformat:</translation>
    </message>
    <message>
        <source>Embed time label</source>
        <translation>Indlejr tidsstempel</translation>
    </message>
    <message>
        <source>Select layouts(If none selected, will be default):</source>
        <translation>Vælg layout (hvis intet vælges, bruges standardlayoutet):</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Select online services for sharing your items.</source>
        <translation>Vælg onlinetjenester til deling af dine elementer.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
    <message>
        <source>Destination search / Browse Destination:</source>
        <translation>Søg efter destination / Gennemse:</translation>
    </message>
    <message>
        <source>Single select!</source>
        <translation>Enkeltvalg!</translation>
    </message>
    <message>
        <source>Press Ctrl for multi-select!</source>
        <translation>Hold Ctrl nede for at vælge flere!</translation>
    </message>
    <message>
        <source>Existing file</source>
        <translation>Filen findes allerede</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Should load a lumo file first.</source>
        <translation>Indlæs først en Lumo-fil.</translation>
    </message>
    <message>
        <source>There is no more space of disk for conversion!</source>
        <translation>Der er ikke nok diskplads til konverteringen!</translation>
    </message>
    <message>
        <source>Parsing file:</source>
        <translation>Analyserer fil:</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Forløbet tid</translation>
    </message>
    <message>
        <source>Canceling:</source>
        <translation>Annullerer:</translation>
    </message>
    <message>
        <source>Transcoding file:</source>
        <translation>Omkoder fil:</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Resterende tid</translation>
    </message>
    <message>
        <source>Writing file:</source>
        <translation>Skriver fil:</translation>
    </message>
    <message>
        <source>File Converting Canceled !</source>
        <translation>Konverteringen blev annulleret!</translation>
    </message>
    <message>
        <source>None file to be converted</source>
        <translation>Ingen fil at konvertere</translation>
    </message>
    <message>
        <source>Error file !</source>
        <translation>Fejl i filen!</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>Filen kan ikke åbnes!</translation>
    </message>
    <message>
        <source>Fail to convert file!</source>
        <translation>Filen kunne ikke konverteres!</translation>
    </message>
    <message>
        <source>Wrong output directory.</source>
        <translation>Forkert outputmappe.</translation>
    </message>
    <message>
        <source>Wrong input directory</source>
        <translation>Forkert inputmappe</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Uventet fejl</translation>
    </message>
    <message>
        <source>Can&apos;t open layout.ini!</source>
        <translation>layout.ini kan ikke åbnes!</translation>
    </message>
    <message>
        <source>Can&apos;t open directory of user&apos;s folder!</source>
        <translation>Brugerens mappe kan ikke åbnes!</translation>
    </message>
    <message>
        <source>There is no more space of disk with user&apos;s folder!</source>
        <translation>Der er ikke nok diskplads i brugerens mappe!</translation>
    </message>
    <message>
        <source>Fail to parse .lumo file!</source>
        <translation>.lumo-filen kunne ikke analyseres!</translation>
    </message>
    <message>
        <source>Fail to build .mov file!</source>
        <translation>.mov-filen kunne ikke oprettes!</translation>
    </message>
    <message>
        <source>Can&apos;t convert file with format H261.</source>
        <translation>Filer i formatet H.261 kan ikke konverteres.</translation>
    </message>
    <message>
        <source>Converting %1, please wait...</source>
        <translation>Konverterer %1, vent venligst...</translation>
    </message>
    <message>
        <source>Do you want to replace the file %1?</source>
        <translation>Vil du erstatte filen %1?</translation>
    </message>
    <message>
        <source>No local port is free for the conversion&apos;s progress.</source>
        <translation>Ingen lokal port er ledig til konverteringens fremskridt.</translation>
    </message>
    <message>
        <source>Memory limit:</source>
        <translation>Hukommelsesgrænse:</translation>
    </message>
    <message>
        <source>Memory the conversion may use. The default is a quarter of this computer&apos;s memory, from 400 MB to 4096 MB.</source>
        <translation>Den hukommelse, konverteringen må bruge. Standard er en fjerdedel af computerens hukommelse, fra 400 MB til 4096 MB.</translation>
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
        <translation>Modpart</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Indhold</translation>
    </message>
    <message>
        <source>The output file %1 cannot be created.</source>
        <translation>Outputfilen %1 kan ikke oprettes.</translation>
    </message>
    <message>
        <source>M4A (sound only)</source>
        <translation>M4A (kun lyd)</translation>
    </message>
    <message>
        <source>WAV (sound only)</source>
        <translation>WAV (kun lyd)</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Udsnit:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Fra</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Til</translation>
    </message>
    <message>
        <source>start</source>
        <translation>start</translation>
    </message>
    <message>
        <source>end</source>
        <translation>slut</translation>
    </message>
    <message>
        <source>Seconds, or [h:]mm:ss; empty: the whole recording</source>
        <translation>Sekunder eller [t:]mm:ss; tom: hele optagelsen</translation>
    </message>
    <message>
        <source>Player position</source>
        <translation>Afspillerens position</translation>
    </message>
    <message>
        <source>From where the player is in this recording</source>
        <translation>Fra det sted afspilleren er i denne optagelse</translation>
    </message>
    <message>
        <source>The player is not playing this recording.</source>
        <translation>Afspilleren afspiller ikke denne optagelse.</translation>
    </message>
    <message>
        <source>%1 is not a time: write seconds, or [h:]mm:ss.</source>
        <translation>%1 er ikke et tidspunkt: skriv sekunder eller [t:]mm:ss.</translation>
    </message>
    <message>
        <source>The range must start before it ends, within the recording (%1).</source>
        <translation>Udsnittet skal starte før det slutter og ligge inden for optagelsen (%1).</translation>
    </message>
    <message>
        <source>The range lies outside the recording.</source>
        <translation>Udsnittet ligger uden for optagelsen.</translation>
    </message>
    <message>
        <source>Converting %1 (%2 of %3), please wait...</source>
        <translation>Konverterer %1 (%2 af %3), vent venligst...</translation>
    </message>
    <message>
        <source>%1 recordings</source>
        <translation>%1 optagelser</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>venter</translation>
    </message>
    <message>
        <source>converting</source>
        <translation>konverteres</translation>
    </message>
    <message>
        <source>done</source>
        <translation>færdig</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>mislykkedes</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annulleret</translation>
    </message>
</context>
<context>
    <name>LumoConvert_thread</name>
    <message>
        <source>Can&apos;t start the converter.</source>
        <translation>Konverteren kan ikke startes.</translation>
    </message>
    <message>
        <source>None file to be converted</source>
        <translation>Ingen fil at konvertere</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>The username or password is incorrect</source>
        <translation>Brugernavnet eller adgangskoden er forkert</translation>
    </message>
    <message>
        <source>LumoConvert.exe has been called by other application!</source>
        <translation>LumoConvert.exe bruges allerede af et andet program!</translation>
    </message>
    <message>
        <source>No files to upload!</source>
        <translation>Ingen filer at uploade!</translation>
    </message>
    <message>
        <source>Should select effective services!</source>
        <translation>Vælg gyldige tjenester!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Forbinder</translation>
    </message>
    <message>
        <source>Request token...</source>
        <translation>Anmoder om token...</translation>
    </message>
    <message>
        <source>Request token Failed!</source>
        <translation>Anmodning om token mislykkedes!</translation>
    </message>
    <message>
        <source>Request token Complete!</source>
        <translation>Anmodning om token fuldført!</translation>
    </message>
</context>
<context>
    <name>RecordingMarks</name>
    <message>
        <source>Content shared at %1</source>
        <translation>Indhold delt ved %1</translation>
    </message>
    <message>
        <source>Content stopped at %1</source>
        <translation>Indhold stoppet ved %1</translation>
    </message>
    <message>
        <source>Far camera at %1</source>
        <translation>Fjernkamera ved %1</translation>
    </message>
    <message>
        <source>Far camera left at %1</source>
        <translation>Fjernkamera forsvandt ved %1</translation>
    </message>
    <message>
        <source>Near camera at %1</source>
        <translation>Lokalt kamera ved %1</translation>
    </message>
    <message>
        <source>Near camera left at %1</source>
        <translation>Lokalt kamera forsvandt ved %1</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Markeringer</translation>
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
        <translation>Optagelsen er beskadiget: %1 byte kunne ikke læses og blev sprunget over.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Åbn mappe</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspil</translation>
    </message>
</context>
<context>
    <name>ServiceRow</name>
    <message>
        <source>Not linked</source>
        <translation>Ikke tilknyttet</translation>
    </message>
    <message>
        <source>Linked</source>
        <translation>Tilknyttet</translation>
    </message>
    <message>
        <source>Linked: %1</source>
        <translation>Tilknyttet: %1</translation>
    </message>
    <message>
        <source>Link…</source>
        <translation>Tilknyt…</translation>
    </message>
    <message>
        <source>Link a %1 account in the settings window</source>
        <translation>Tilknyt en %1-konto i indstillingsvinduet</translation>
    </message>
    <message>
        <source>Link %1</source>
        <translation>Tilknyt %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Setting</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Image Setting</source>
        <translation>Billedindstillinger</translation>
    </message>
    <message>
        <source>Upload Setting</source>
        <translation>Uploadindstillinger</translation>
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
        <translation>Annuller</translation>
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
        <translation>Standardplacering for filer</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>Filformat</translation>
    </message>
    <message>
        <source>Bitmaps(*.bmp)</source>
        <translation>Bitmaps (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG Image Files(*.jpg)</source>
        <translation>JPEG-billeder (*.jpg)</translation>
    </message>
    <message>
        <source>Portable Network Graphics(*.png)</source>
        <translation>PNG-billeder (*.png)</translation>
    </message>
    <message>
        <source>Destination search / Browse Destination:</source>
        <translation>Søg efter destination / Gennemse:</translation>
    </message>
</context>
<context>
    <name>SettingsUpload</name>
    <message>
        <source>Activate</source>
        <translation>Aktivér</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Fjern tilknytning</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Mappe:</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Tilknyt</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>The file path is too long to be handed to the running program:
%1</source>
        <translation>Filstien er for lang til at blive givet videre til det kørende program:
%1</translation>
    </message>
    <message>
        <source>You&apos;ve already opened this application!</source>
        <translation>Programmet er allerede åbent!</translation>
    </message>
</context>
<context>
    <name>UiProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Convert Files</source>
        <translation>Konvertér filer</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Konverterer</translation>
    </message>
    <message>
        <source>Upload Files</source>
        <translation>Upload filer</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Uploader...</translation>
    </message>
</context>
<context>
    <name>UiYouTubeUpload</name>
    <message>
        <source>Upload to YouTube</source>
        <translation>Upload til YouTube</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Nøgleord</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Synlighed</translation>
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
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Add the chapters to the description</source>
        <translation>Tilføj kapitlerne til beskrivelsen</translation>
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
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Nøgleord</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Synlighed</translation>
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
        <translation>Upload</translation>
    </message>
    <message>
        <source>Select online services for sharing your items.</source>
        <translation>Vælg onlinetjenester til deling af dine elementer.</translation>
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
        <translation>Tilføj elementer ved at trække dem ind i feltet</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Support Service</source>
        <translation>Understøttet tjeneste</translation>
    </message>
    <message>
        <source>to YouTube</source>
        <translation>til YouTube</translation>
    </message>
    <message>
        <source>to Dropbox</source>
        <translation>til Dropbox</translation>
    </message>
    <message>
        <source>to Google Drive</source>
        <translation>til Google Drive</translation>
    </message>
    <message>
        <source>Preparing upload process.</source>
        <translation>Forbereder upload.</translation>
    </message>
    <message>
        <source>Preparing upload file: %1</source>
        <translation>Forbereder upload af fil: %1</translation>
    </message>
    <message>
        <source>Uploading file: %1</source>
        <translation>Uploader fil: %1</translation>
    </message>
    <message>
        <source>Transporting file: %1</source>
        <translation>Overfører fil: %1</translation>
    </message>
    <message>
        <source>Add files…</source>
        <translation>Tilføj filer…</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Tilføj filer</translation>
    </message>
    <message>
        <source>Videos, pictures and recordings</source>
        <translation>Videoer, billeder og optagelser</translation>
    </message>
</context>
<context>
    <name>dazidaz_player</name>
    <message>
        <source>Start Recording</source>
        <translation>Start optagelse</translation>
    </message>
    <message>
        <source>Start Export</source>
        <translation>Start eksport</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
    <message>
        <source>Lumo files (*.lumo)</source>
        <translation>Lumo-filer (*.lumo)</translation>
    </message>
    <message>
        <source>Should load a lumo file first.</source>
        <translation>Indlæs først en Lumo-fil.</translation>
    </message>
    <message>
        <source>Failed to play this file!</source>
        <translation>Filen kan ikke afspilles!</translation>
    </message>
    <message>
        <source>Zidadarero is playing!</source>
        <translation>Zidadarero afspiller!</translation>
    </message>
    <message>
        <source>Please stop playing first</source>
        <translation>Stop afspilningen først</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>Filen kan ikke åbnes!</translation>
    </message>
    <message>
        <source>LumoConvert.exe has been called by other application!</source>
        <translation>LumoConvert.exe bruges allerede af et andet program!</translation>
    </message>
    <message>
        <source>Loading file, please wait...</source>
        <translation>Indlæser fil, vent venligst...</translation>
    </message>
    <message>
        <source>Error occur when playing file:</source>
        <translation>Fejl under afspilning af filen:</translation>
    </message>
    <message>
        <source>open file</source>
        <translation>Åbn fil</translation>
    </message>
    <message>
        <source>backward</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>Frem</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>play</source>
        <translation>Afspil</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>ScreenShot</source>
        <translation>Skærmbillede</translation>
    </message>
    <message>
        <source>change layout</source>
        <translation>Skift layout</translation>
    </message>
    <message>
        <source>Convert &amp; Upload</source>
        <translation>Konvertér og upload</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Gemt i %1</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>%1 kunne ikke gemmes</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>lydstyrke</translation>
    </message>
    <message>
        <source>volume (Up, Down; mute: M)</source>
        <translation>lydstyrke (Op, Ned; slå lyden fra: M)</translation>
    </message>
    <message>
        <source>position</source>
        <translation>position</translation>
    </message>
    <message>
        <source>position (Left, Right: 10 seconds)</source>
        <translation>position (Venstre, Højre: 10 sekunder)</translation>
    </message>
    <message>
        <source>video</source>
        <translation>video</translation>
    </message>
    <message>
        <source>file name</source>
        <translation>filnavn</translation>
    </message>
    <message>
        <source>elapsed and total time</source>
        <translation>forløbet og samlet tid</translation>
    </message>
    <message>
        <source>logo</source>
        <translation>logo</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>læser</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Lokal</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Modpart</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Indhold</translation>
    </message>
    <message>
        <source>%1 large, %2 small</source>
        <translation>%1 stor, %2 lille</translation>
    </message>
    <message>
        <source>%1 beside %2</source>
        <translation>%1 ved siden af %2</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Åbn...</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Seneste filer</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Øjebliksbillede</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Fuld skærm</translation>
    </message>
    <message>
        <source>Only recordings can be played.</source>
        <translation>Kun optagelser kan afspilles.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a recording (.lumo file).</source>
        <translation>&quot;%1&quot; er ikke en optagelse (.lumo-fil).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found in %2.</source>
        <translation>&quot;%1&quot; blev ikke fundet i %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file.</source>
        <translation>&quot;%1&quot; er ikke en fil.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <translation>&quot;%1&quot; kan ikke læses: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a recording: it does not begin with a recording header.</source>
        <translation>&quot;%1&quot; er ikke en optagelse: den begynder ikke med et optagelseshoved.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: it cannot be read past byte %2 of %3.</source>
        <translation>&quot;%1&quot; er beskadiget: den kan ikke læses efter byte %2 af %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read.</source>
        <translation>&quot;%1&quot; kan ikke læses.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be played.</source>
        <translation>&quot;%1&quot; kunne ikke afspilles.</translation>
    </message>
    <message>
        <source>10 seconds back</source>
        <translation>10 sekunder tilbage</translation>
    </message>
    <message>
        <source>10 seconds on</source>
        <translation>10 sekunder frem</translation>
    </message>
    <message>
        <source>Louder</source>
        <translation>Højere</translation>
    </message>
    <message>
        <source>Quieter</source>
        <translation>Lavere</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Slå lyd fra</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Forlad fuld skærm</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>%1 large, %2 and %3 small</source>
        <translation>%1 stor, %2 og %3 små</translation>
    </message>
    <message>
        <source>Resumed at %1 (Home: from the start)</source>
        <translation>Genoptaget ved %1 (Home: fra begyndelsen)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hastighed</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Hurtigere</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Langsommere</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Normal hastighed</translation>
    </message>
    <message>
        <source>Next mark</source>
        <translation>Næste markering</translation>
    </message>
    <message>
        <source>Previous mark</source>
        <translation>Forrige markering</translation>
    </message>
    <message>
        <source>From the start</source>
        <translation>Fra begyndelsen</translation>
    </message>
    <message>
        <source>Open a recording (%1)</source>
        <translation>Åbn en optagelse (%1)</translation>
    </message>
    <message>
        <source>Recently opened:</source>
        <translation>Senest åbnet:</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>Næste billede</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>Forrige billede</translation>
    </message>
</context>
<context>
    <name>myListView</name>
    <message>
        <source>size:%1MB</source>
        <translation>størrelse: %1 MB</translation>
    </message>
</context>
</TS>
