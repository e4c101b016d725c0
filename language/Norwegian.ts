<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>CLoadingThread</name>
    <message>
        <source>Loading file,please wait...</source>
        <translation>Laster inn filen, vent litt ...</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>Kan ikke åpne filen!</translation>
    </message>
    <message>
        <source>Error file !</source>
        <translation>Feil i filen!</translation>
    </message>
    <message numerus="yes">
        <source>Damaged: %1 bytes skipped</source>
        <translation>
            <numerusform>Skadet: %1 byte hoppet over</numerusform>
            <numerusform>Skadet: %1 byte hoppet over</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Chapters</name>
    <message>
        <source>Near camera joined</source>
        <translation>Lokalt kamera koblet til</translation>
    </message>
    <message>
        <source>Near camera left</source>
        <translation>Lokalt kamera koblet fra</translation>
    </message>
    <message>
        <source>Far camera joined</source>
        <translation>Motpartens kamera koblet til</translation>
    </message>
    <message>
        <source>Far camera left</source>
        <translation>Motpartens kamera koblet fra</translation>
    </message>
    <message>
        <source>Content sharing started</source>
        <translation>Deling av innhold startet</translation>
    </message>
    <message>
        <source>Content sharing stopped</source>
        <translation>Deling av innhold stoppet</translation>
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
        <translation>Konverter og last opp</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konverter</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Last opp</translation>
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
        <translation>Konverteringen er fullført.</translation>
    </message>
    <message>
        <source>Uploading completed.</source>
        <translation>Opplastingen er fullført.</translation>
    </message>
    <message>
        <source>Uploading canceled.</source>
        <translation>Opplastingen ble avbrutt.</translation>
    </message>
    <message>
        <source>Uploading failed.</source>
        <translation>Opplastingen mislyktes.</translation>
    </message>
</context>
<context>
    <name>DestinationCheck</name>
    <message>
        <source>Choose a destination folder for the converted files.</source>
        <translation>Velg en målmappe for de konverterte filene.</translation>
    </message>
    <message>
        <source>The destination folder %1 does not exist. Choose another folder or create it.</source>
        <translation>Målmappen %1 finnes ikke. Velg en annen mappe eller opprett den.</translation>
    </message>
    <message>
        <source>The destination %1 is a file, not a folder. Choose a folder.</source>
        <translation>Målet %1 er en fil, ikke en mappe. Velg en mappe.</translation>
    </message>
    <message>
        <source>No files can be created in the destination folder %1: it is read-only or you may not write there. Choose another folder.</source>
        <translation>Det kan ikke opprettes filer i målmappen %1: den er skrivebeskyttet, eller du har ikke lov til å skrive der. Velg en annen mappe.</translation>
    </message>
    <message>
        <source>The destination folder %1 has %2 MB free, but this conversion needs about %3 MB. Free some space or choose another folder.</source>
        <translation>Målmappen %1 har %2 MB ledig, men denne konverteringen trenger omtrent %3 MB. Frigjør plass eller velg en annen mappe.</translation>
    </message>
    <message>
        <source>The destination folder %1 went away during the conversion; nothing was saved.</source>
        <translation>Målmappen %1 forsvant under konverteringen; ingenting ble lagret.</translation>
    </message>
    <message>
        <source>The destination folder %1 stopped taking files during the conversion; nothing was saved.</source>
        <translation>Målmappen %1 tok ikke lenger imot filer under konverteringen; ingenting ble lagret.</translation>
    </message>
</context>
<context>
    <name>IfUploadManager</name>
    <message>
        <source>Zidadarero does not have permission to upload files to your account. Do you want to grant permission to Zidadarero?</source>
        <translation>Zidadarero har ikke tillatelse til å laste opp filer til kontoen din. Vil du gi Zidadarero tillatelse?</translation>
    </message>
    <message>
        <source>Connection time out</source>
        <translation>Tidsavbrudd for tilkoblingen</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>Nettverksfeil!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login Dropbox again!</source>
        <translation>Brukerprofilen er inkonsekvent. Logg på Dropbox igjen!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login Google Drive again!</source>
        <translation>Brukerprofilen er inkonsekvent. Logg på Google Drive igjen!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login YouTube again!</source>
        <translation>Brukerprofilen er inkonsekvent. Logg på YouTube igjen!</translation>
    </message>
    <message>
        <source>%1 refused the upload: the account&apos;s quota is used up. Free some space or try again later.</source>
        <translation>%1 avviste opplastingen: kontoens kvote er brukt opp. Frigjør plass eller prøv igjen senere.</translation>
    </message>
    <message>
        <source>%1 refused the upload: too many requests in a short time, even after waiting. Try again later.</source>
        <translation>%1 avviste opplastingen: for mange forespørsler på kort tid, selv etter venting. Prøv igjen senere.</translation>
    </message>
    <message>
        <source>This installation of the program has no client credentials for %1, so accounts cannot be linked and nothing can be uploaded there.

For whoever installs the program: register a client with %1 (the README explains how), then set %2 and %3, or %4 and %5 in the credentials file %6.</source>
        <translation>Denne installasjonen av programmet har ingen klientlegitimasjon for %1, så kontoer kan ikke kobles til og ingenting kan lastes opp dit.

For den som installerer programmet: registrer en klient hos %1 (README forklarer hvordan), og angi deretter %2 og %3, eller %4 og %5 i legitimasjonsfilen %6.</translation>
    </message>
    <message>
        <source>%1 sent the request on to another site. It was not followed, so that the account&apos;s authorisation stays with %1.</source>
        <translation>%1 sendte forespørselen videre til et annet nettsted. Den ble ikke fulgt, slik at kontoens autorisasjon blir hos %1.</translation>
    </message>
</context>
<context>
    <name>LumoConvert</name>
    <message>
        <source>File information</source>
        <translation>Filinformasjon</translation>
    </message>
    <message>
        <source>Video stream number:</source>
        <translation>Antall videostrømmer:</translation>
    </message>
    <message>
        <source>Video stream type:</source>
        <translation>Type videostrømmer:</translation>
    </message>
    <message>
        <source>Conversion Settings</source>
        <translation>Konverteringsinnstillinger</translation>
    </message>
    <message>
        <source>File Source:</source>
        <translation>Kildefil:</translation>
    </message>
    <message>
        <source>Choose Destination:</source>
        <translation>Velg mål:</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Utdataformat:</translation>
    </message>
    <message>
        <source>Embed time label</source>
        <translation>Bygg inn tidsstempel</translation>
    </message>
    <message>
        <source>Select layouts(If none selected, will be default):</source>
        <translation>Velg oppsett (hvis ingen velges, brukes standardoppsettet):</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Last opp</translation>
    </message>
    <message>
        <source>Select online services for sharing your items.</source>
        <translation>Velg nettjenester for å dele elementene dine.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åpne</translation>
    </message>
    <message>
        <source>Destination search / Browse Destination:</source>
        <translation>Søk etter mål / Bla gjennom:</translation>
    </message>
    <message>
        <source>Single select!</source>
        <translation>Enkeltvalg!</translation>
    </message>
    <message>
        <source>Press Ctrl for multi-select!</source>
        <translation>Hold nede Ctrl for å velge flere!</translation>
    </message>
    <message>
        <source>Existing file</source>
        <translation>Filen finnes allerede</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Should load a lumo file first.</source>
        <translation>Last inn en Lumo-fil først.</translation>
    </message>
    <message>
        <source>There is no more space of disk for conversion!</source>
        <translation>Det er ikke nok diskplass til konverteringen!</translation>
    </message>
    <message>
        <source>Parsing file:</source>
        <translation>Analyserer fil:</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Medgått tid</translation>
    </message>
    <message>
        <source>Canceling:</source>
        <translation>Avbryter:</translation>
    </message>
    <message>
        <source>Transcoding file:</source>
        <translation>Omkoder fil:</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Gjenstående tid</translation>
    </message>
    <message>
        <source>Writing file:</source>
        <translation>Skriver fil:</translation>
    </message>
    <message>
        <source>File Converting Canceled !</source>
        <translation>Konverteringen ble avbrutt!</translation>
    </message>
    <message>
        <source>None file to be converted</source>
        <translation>Ingen fil å konvertere</translation>
    </message>
    <message>
        <source>Error file !</source>
        <translation>Feil i filen!</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>Kan ikke åpne filen!</translation>
    </message>
    <message>
        <source>Fail to convert file!</source>
        <translation>Kunne ikke konvertere filen!</translation>
    </message>
    <message>
        <source>Wrong output directory.</source>
        <translation>Feil utdatamappe.</translation>
    </message>
    <message>
        <source>Wrong input directory</source>
        <translation>Feil inndatamappe</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Uventet feil</translation>
    </message>
    <message>
        <source>Can&apos;t open layout.ini!</source>
        <translation>Kan ikke åpne layout.ini!</translation>
    </message>
    <message>
        <source>Can&apos;t open directory of user&apos;s folder!</source>
        <translation>Kan ikke åpne brukerens mappe!</translation>
    </message>
    <message>
        <source>There is no more space of disk with user&apos;s folder!</source>
        <translation>Det er ikke nok diskplass i brukerens mappe!</translation>
    </message>
    <message>
        <source>Fail to parse .lumo file!</source>
        <translation>Kunne ikke analysere .lumo-filen!</translation>
    </message>
    <message>
        <source>Fail to build .mov file!</source>
        <translation>Kunne ikke lage .mov-filen!</translation>
    </message>
    <message>
        <source>Can&apos;t convert file with format H261.</source>
        <translation>Kan ikke konvertere filer i formatet H.261.</translation>
    </message>
    <message>
        <source>Converting %1, please wait...</source>
        <translation>Konverterer %1, vent litt ...</translation>
    </message>
    <message>
        <source>Do you want to replace the file %1?</source>
        <translation>Vil du erstatte filen %1?</translation>
    </message>
    <message>
        <source>No local port is free for the conversion&apos;s progress.</source>
        <translation>Ingen lokal port er ledig for konverteringens fremdrift.</translation>
    </message>
    <message>
        <source>Memory limit:</source>
        <translation>Minnegrense:</translation>
    </message>
    <message>
        <source>Memory the conversion may use. The default is a quarter of this computer&apos;s memory, from 400 MB to 4096 MB.</source>
        <translation>Minnet konverteringen kan bruke. Standard er en firedel av datamaskinens minne, fra 400 MB til 4096 MB.</translation>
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
        <translation>Innhold</translation>
    </message>
    <message>
        <source>The output file %1 cannot be created.</source>
        <translation>Utdatafilen %1 kan ikke opprettes.</translation>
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
        <translation>Utsnitt:</translation>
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
        <translation>slutt</translation>
    </message>
    <message>
        <source>Seconds, or [h:]mm:ss; empty: the whole recording</source>
        <translation>Sekunder eller [t:]mm:ss; tomt: hele opptaket</translation>
    </message>
    <message>
        <source>Player position</source>
        <translation>Spillerens posisjon</translation>
    </message>
    <message>
        <source>From where the player is in this recording</source>
        <translation>Fra der spilleren er i dette opptaket</translation>
    </message>
    <message>
        <source>The player is not playing this recording.</source>
        <translation>Spilleren spiller ikke dette opptaket.</translation>
    </message>
    <message>
        <source>%1 is not a time: write seconds, or [h:]mm:ss.</source>
        <translation>%1 er ikke et tidspunkt: skriv sekunder eller [t:]mm:ss.</translation>
    </message>
    <message>
        <source>The range must start before it ends, within the recording (%1).</source>
        <translation>Utsnittet må starte før det slutter og ligge innenfor opptaket (%1).</translation>
    </message>
    <message>
        <source>The range lies outside the recording.</source>
        <translation>Utsnittet ligger utenfor opptaket.</translation>
    </message>
    <message>
        <source>Converting %1 (%2 of %3), please wait...</source>
        <translation>Konverterer %1 (%2 av %3), vent litt...</translation>
    </message>
    <message>
        <source>%1 recordings</source>
        <translation>%1 opptak</translation>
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
        <translation>ferdig</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>mislyktes</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>avbrutt</translation>
    </message>
</context>
<context>
    <name>LumoConvert_thread</name>
    <message>
        <source>Can&apos;t start the converter.</source>
        <translation>Kan ikke starte konverteringsprogrammet.</translation>
    </message>
    <message>
        <source>None file to be converted</source>
        <translation>Ingen fil å konvertere</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>The username or password is incorrect</source>
        <translation>Brukernavnet eller passordet er feil</translation>
    </message>
    <message>
        <source>LumoConvert.exe has been called by other application!</source>
        <translation>LumoConvert.exe brukes allerede av et annet program!</translation>
    </message>
    <message>
        <source>No files to upload!</source>
        <translation>Ingen filer å laste opp!</translation>
    </message>
    <message>
        <source>Should select effective services!</source>
        <translation>Velg gyldige tjenester!</translation>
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
        <translation>Kobler til</translation>
    </message>
    <message>
        <source>Request token...</source>
        <translation>Ber om token ...</translation>
    </message>
    <message>
        <source>Request token Failed!</source>
        <translation>Forespørselen om token mislyktes!</translation>
    </message>
    <message>
        <source>Request token Complete!</source>
        <translation>Forespørselen om token er fullført!</translation>
    </message>
</context>
<context>
    <name>RecordingMarks</name>
    <message>
        <source>Content shared at %1</source>
        <translation>Innhold delt ved %1</translation>
    </message>
    <message>
        <source>Content stopped at %1</source>
        <translation>Innhold stoppet ved %1</translation>
    </message>
    <message>
        <source>Far camera at %1</source>
        <translation>Fjernkamera ved %1</translation>
    </message>
    <message>
        <source>Far camera left at %1</source>
        <translation>Fjernkamera borte ved %1</translation>
    </message>
    <message>
        <source>Near camera at %1</source>
        <translation>Lokalt kamera ved %1</translation>
    </message>
    <message>
        <source>Near camera left at %1</source>
        <translation>Lokalt kamera borte ved %1</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Merker</translation>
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
        <translation>Opptaket er skadet: %1 byte kunne ikke leses og ble hoppet over.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Åpne mappe</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spill av</translation>
    </message>
</context>
<context>
    <name>ServiceRow</name>
    <message>
        <source>Not linked</source>
        <translation>Ikke koblet til</translation>
    </message>
    <message>
        <source>Linked</source>
        <translation>Koblet til</translation>
    </message>
    <message>
        <source>Linked: %1</source>
        <translation>Koblet til: %1</translation>
    </message>
    <message>
        <source>Link…</source>
        <translation>Koble til…</translation>
    </message>
    <message>
        <source>Link a %1 account in the settings window</source>
        <translation>Koble til en %1-konto i innstillingsvinduet</translation>
    </message>
    <message>
        <source>Link %1</source>
        <translation>Koble til %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Setting</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Image Setting</source>
        <translation>Bildeinnstillinger</translation>
    </message>
    <message>
        <source>Upload Setting</source>
        <translation>Opplastingsinnstillinger</translation>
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
        <translation>Versjon %1

%2</translation>
    </message>
</context>
<context>
    <name>SettingsImage</name>
    <message>
        <source>Default file location</source>
        <translation>Standardplassering for filer</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>Filformat</translation>
    </message>
    <message>
        <source>Bitmaps(*.bmp)</source>
        <translation>Punktgrafikk (*.bmp)</translation>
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
        <translation>Søk etter mål / Bla gjennom:</translation>
    </message>
</context>
<context>
    <name>SettingsUpload</name>
    <message>
        <source>Activate</source>
        <translation>Aktiver</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Koble fra</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Mappe:</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Koble til</translation>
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
        <translation>Filbanen er for lang til å gis videre til programmet som kjører:
%1</translation>
    </message>
    <message>
        <source>You&apos;ve already opened this application!</source>
        <translation>Programmet er allerede åpent!</translation>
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
        <translation>Konverter filer</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Konverterer</translation>
    </message>
    <message>
        <source>Upload Files</source>
        <translation>Last opp filer</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Laster opp ...</translation>
    </message>
</context>
<context>
    <name>UiYouTubeUpload</name>
    <message>
        <source>Upload to YouTube</source>
        <translation>Last opp til YouTube</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tittel</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Nøkkelord</translation>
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
        <translation>Legg kapitlene til i beskrivelsen</translation>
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
        <translation>Nøkkelord</translation>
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
        <translation>Last opp</translation>
    </message>
    <message>
        <source>Select online services for sharing your items.</source>
        <translation>Velg nettjenester for å dele elementene dine.</translation>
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
        <translation>Legg til elementer ved å dra dem inn i feltet</translation>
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
        <translation>Støttet tjeneste</translation>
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
        <translation>Forbereder opplasting.</translation>
    </message>
    <message>
        <source>Preparing upload file: %1</source>
        <translation>Forbereder opplasting av fil: %1</translation>
    </message>
    <message>
        <source>Uploading file: %1</source>
        <translation>Laster opp fil: %1</translation>
    </message>
    <message>
        <source>Transporting file: %1</source>
        <translation>Overfører fil: %1</translation>
    </message>
    <message>
        <source>Add files…</source>
        <translation>Legg til filer…</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Legg til filer</translation>
    </message>
    <message>
        <source>Videos, pictures and recordings</source>
        <translation>Videoer, bilder og opptak</translation>
    </message>
</context>
<context>
    <name>dazidaz_player</name>
    <message>
        <source>Start Recording</source>
        <translation>Start opptak</translation>
    </message>
    <message>
        <source>Start Export</source>
        <translation>Start eksport</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åpne</translation>
    </message>
    <message>
        <source>Lumo files (*.lumo)</source>
        <translation>Lumo-filer (*.lumo)</translation>
    </message>
    <message>
        <source>Should load a lumo file first.</source>
        <translation>Last inn en Lumo-fil først.</translation>
    </message>
    <message>
        <source>Failed to play this file!</source>
        <translation>Kan ikke spille av denne filen!</translation>
    </message>
    <message>
        <source>Zidadarero is playing!</source>
        <translation>Zidadarero spiller av!</translation>
    </message>
    <message>
        <source>Please stop playing first</source>
        <translation>Stopp avspillingen først</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>Kan ikke åpne filen!</translation>
    </message>
    <message>
        <source>LumoConvert.exe has been called by other application!</source>
        <translation>LumoConvert.exe brukes allerede av et annet program!</translation>
    </message>
    <message>
        <source>Loading file, please wait...</source>
        <translation>Laster inn filen, vent litt ...</translation>
    </message>
    <message>
        <source>Error occur when playing file:</source>
        <translation>Feil under avspilling av filen:</translation>
    </message>
    <message>
        <source>open file</source>
        <translation>Åpne fil</translation>
    </message>
    <message>
        <source>backward</source>
        <translation>Bakover</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>Fremover</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>play</source>
        <translation>Spill av</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>ScreenShot</source>
        <translation>Skjermbilde</translation>
    </message>
    <message>
        <source>change layout</source>
        <translation>Bytt oppsett</translation>
    </message>
    <message>
        <source>Convert &amp; Upload</source>
        <translation>Konverter og last opp</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Lagret i %1</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>Kunne ikke lagre %1</translation>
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
        <translation>volum (Opp, Ned; demp: M)</translation>
    </message>
    <message>
        <source>position</source>
        <translation>posisjon</translation>
    </message>
    <message>
        <source>position (Left, Right: 10 seconds)</source>
        <translation>posisjon (Venstre, Høyre: 10 sekunder)</translation>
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
        <translation>medgått og total tid</translation>
    </message>
    <message>
        <source>logo</source>
        <translation>logo</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>leser</translation>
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
        <translation>Innhold</translation>
    </message>
    <message>
        <source>%1 large, %2 small</source>
        <translation>%1 stor, %2 liten</translation>
    </message>
    <message>
        <source>%1 beside %2</source>
        <translation>%1 ved siden av %2</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Åpne ...</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Nylige filer</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Oppsett</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Øyeblikksbilde</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Fullskjerm</translation>
    </message>
    <message>
        <source>Only recordings can be played.</source>
        <translation>Bare opptak kan spilles av.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a recording (.lumo file).</source>
        <translation>«%1» er ikke et opptak (.lumo-fil).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found in %2.</source>
        <translation>Fant ikke «%1» i %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file.</source>
        <translation>«%1» er ikke en fil.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <translation>Kan ikke lese «%1»: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a recording: it does not begin with a recording header.</source>
        <translation>«%1» er ikke et opptak: den begynner ikke med et opptakshode.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: it cannot be read past byte %2 of %3.</source>
        <translation>«%1» er skadet: den kan ikke leses forbi byte %2 av %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read.</source>
        <translation>Kan ikke lese «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be played.</source>
        <translation>Kunne ikke spille av «%1».</translation>
    </message>
    <message>
        <source>10 seconds back</source>
        <translation>10 sekunder tilbake</translation>
    </message>
    <message>
        <source>10 seconds on</source>
        <translation>10 sekunder fram</translation>
    </message>
    <message>
        <source>Louder</source>
        <translation>Høyere</translation>
    </message>
    <message>
        <source>Quieter</source>
        <translation>Lavere</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Demp</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Avslutt fullskjerm</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>%1 large, %2 and %3 small</source>
        <translation>%1 stor, %2 og %3 små</translation>
    </message>
    <message>
        <source>Resumed at %1 (Home: from the start)</source>
        <translation>Fortsatt fra %1 (Home: fra begynnelsen)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hastighet</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Raskere</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Saktere</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Normal hastighet</translation>
    </message>
    <message>
        <source>Next mark</source>
        <translation>Neste merke</translation>
    </message>
    <message>
        <source>Previous mark</source>
        <translation>Forrige merke</translation>
    </message>
    <message>
        <source>From the start</source>
        <translation>Fra begynnelsen</translation>
    </message>
    <message>
        <source>Open a recording (%1)</source>
        <translation>Åpne et opptak (%1)</translation>
    </message>
    <message>
        <source>Recently opened:</source>
        <translation>Nylig åpnet:</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>Neste bilde</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>Forrige bilde</translation>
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
