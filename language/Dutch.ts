<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>CLoadingThread</name>
    <message>
        <source>Loading file,please wait...</source>
        <translation>Bestand wordt geladen, even geduld...</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>Kan het bestand niet openen!</translation>
    </message>
    <message>
        <source>Error file !</source>
        <translation>Foutief bestand!</translation>
    </message>
    <message numerus="yes">
        <source>Damaged: %1 bytes skipped</source>
        <translation>
            <numerusform>Beschadigd: %1 byte overgeslagen</numerusform>
            <numerusform>Beschadigd: %1 bytes overgeslagen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Chapters</name>
    <message>
        <source>Near camera joined</source>
        <translation>Lokale camera aangesloten</translation>
    </message>
    <message>
        <source>Near camera left</source>
        <translation>Lokale camera vertrokken</translation>
    </message>
    <message>
        <source>Far camera joined</source>
        <translation>Camera van andere partij aangesloten</translation>
    </message>
    <message>
        <source>Far camera left</source>
        <translation>Camera van andere partij vertrokken</translation>
    </message>
    <message>
        <source>Content sharing started</source>
        <translation>Inhoud delen gestart</translation>
    </message>
    <message>
        <source>Content sharing stopped</source>
        <translation>Inhoud delen gestopt</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Begin</translation>
    </message>
</context>
<context>
    <name>ConvertAndUpload</name>
    <message>
        <source>Convert &amp; Upload</source>
        <translation>Converteren en uploaden</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converteren</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Uploaden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Conversion completed.</source>
        <translation>Conversie voltooid.</translation>
    </message>
    <message>
        <source>Uploading completed.</source>
        <translation>Uploaden voltooid.</translation>
    </message>
    <message>
        <source>Uploading canceled.</source>
        <translation>Uploaden geannuleerd.</translation>
    </message>
    <message>
        <source>Uploading failed.</source>
        <translation>Uploaden mislukt.</translation>
    </message>
</context>
<context>
    <name>DestinationCheck</name>
    <message>
        <source>Choose a destination folder for the converted files.</source>
        <translation>Kies een doelmap voor de geconverteerde bestanden.</translation>
    </message>
    <message>
        <source>The destination folder %1 does not exist. Choose another folder or create it.</source>
        <translation>De doelmap %1 bestaat niet. Kies een andere map of maak deze aan.</translation>
    </message>
    <message>
        <source>The destination %1 is a file, not a folder. Choose a folder.</source>
        <translation>Het doel %1 is een bestand, geen map. Kies een map.</translation>
    </message>
    <message>
        <source>No files can be created in the destination folder %1: it is read-only or you may not write there. Choose another folder.</source>
        <translation>In de doelmap %1 kunnen geen bestanden worden gemaakt: de map is alleen-lezen of u mag er niet schrijven. Kies een andere map.</translation>
    </message>
    <message>
        <source>The destination folder %1 has %2 MB free, but this conversion needs about %3 MB. Free some space or choose another folder.</source>
        <translation>De doelmap %1 heeft %2 MB vrij, maar deze conversie heeft ongeveer %3 MB nodig. Maak ruimte vrij of kies een andere map.</translation>
    </message>
    <message>
        <source>The destination folder %1 went away during the conversion; nothing was saved.</source>
        <translation>De doelmap %1 is tijdens de conversie verdwenen; er is niets opgeslagen.</translation>
    </message>
    <message>
        <source>The destination folder %1 stopped taking files during the conversion; nothing was saved.</source>
        <translation>De doelmap %1 nam tijdens de conversie geen bestanden meer aan; er is niets opgeslagen.</translation>
    </message>
</context>
<context>
    <name>IfUploadManager</name>
    <message>
        <source>Zidadarero does not have permission to upload files to your account. Do you want to grant permission to Zidadarero?</source>
        <translation>Zidadarero heeft geen toestemming om bestanden naar uw account te uploaden. Wilt u Zidadarero toestemming geven?</translation>
    </message>
    <message>
        <source>Connection time out</source>
        <translation>Time-out van de verbinding</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>Netwerkfout!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login Dropbox again!</source>
        <translation>Het gebruikersprofiel is inconsistent. Meld u opnieuw aan bij Dropbox!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login Google Drive again!</source>
        <translation>Het gebruikersprofiel is inconsistent. Meld u opnieuw aan bij Google Drive!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login YouTube again!</source>
        <translation>Het gebruikersprofiel is inconsistent. Meld u opnieuw aan bij YouTube!</translation>
    </message>
    <message>
        <source>%1 refused the upload: the account&apos;s quota is used up. Free some space or try again later.</source>
        <translation>%1 heeft de upload geweigerd: het quotum van het account is op. Maak ruimte vrij of probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>%1 refused the upload: too many requests in a short time, even after waiting. Try again later.</source>
        <translation>%1 heeft de upload geweigerd: te veel verzoeken in korte tijd, ook na wachten. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>This installation of the program has no client credentials for %1, so accounts cannot be linked and nothing can be uploaded there.

For whoever installs the program: register a client with %1 (the README explains how), then set %2 and %3, or %4 and %5 in the credentials file %6.</source>
        <translation>Deze installatie van het programma heeft geen clientgegevens voor %1, dus er kunnen geen accounts worden gekoppeld en er kan niets naartoe worden geüpload.

Voor wie het programma installeert: registreer een client bij %1 (de README legt uit hoe) en stel daarna %2 en %3 in, of %4 en %5 in het gegevensbestand %6.</translation>
    </message>
    <message>
        <source>%1 sent the request on to another site. It was not followed, so that the account&apos;s authorisation stays with %1.</source>
        <translation>%1 stuurde het verzoek door naar een andere site. Dat is niet gevolgd, zodat de autorisatie van het account bij %1 blijft.</translation>
    </message>
</context>
<context>
    <name>LumoConvert</name>
    <message>
        <source>File information</source>
        <translation>Bestandsinformatie</translation>
    </message>
    <message>
        <source>Video stream number:</source>
        <translation>Aantal videostreams:</translation>
    </message>
    <message>
        <source>Video stream type:</source>
        <translation>Type videostreams:</translation>
    </message>
    <message>
        <source>Conversion Settings</source>
        <translation>Conversie-instellingen</translation>
    </message>
    <message>
        <source>File Source:</source>
        <translation>Bronbestand:</translation>
    </message>
    <message>
        <source>Choose Destination:</source>
        <translation>Bestemming kiezen:</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Uitvoerformaat:</translation>
    </message>
    <message>
        <source>Embed time label</source>
        <translation>Tijdlabel insluiten</translation>
    </message>
    <message>
        <source>Select layouts(If none selected, will be default):</source>
        <translation>Selecteer indelingen (zonder selectie wordt de standaardindeling gebruikt):</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Uploaden</translation>
    </message>
    <message>
        <source>Select online services for sharing your items.</source>
        <translation>Selecteer onlinediensten om uw items te delen.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Destination search / Browse Destination:</source>
        <translation>Bestemming zoeken / Bladeren:</translation>
    </message>
    <message>
        <source>Single select!</source>
        <translation>Enkelvoudige selectie!</translation>
    </message>
    <message>
        <source>Press Ctrl for multi-select!</source>
        <translation>Houd Ctrl ingedrukt om meerdere te selecteren!</translation>
    </message>
    <message>
        <source>Existing file</source>
        <translation>Bestand bestaat al</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Should load a lumo file first.</source>
        <translation>Laad eerst een Lumo-bestand.</translation>
    </message>
    <message>
        <source>There is no more space of disk for conversion!</source>
        <translation>Onvoldoende schijfruimte voor de conversie!</translation>
    </message>
    <message>
        <source>Parsing file:</source>
        <translation>Bestand analyseren:</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Verstreken tijd</translation>
    </message>
    <message>
        <source>Canceling:</source>
        <translation>Bezig met annuleren:</translation>
    </message>
    <message>
        <source>Transcoding file:</source>
        <translation>Bestand transcoderen:</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Resterende tijd</translation>
    </message>
    <message>
        <source>Writing file:</source>
        <translation>Bestand schrijven:</translation>
    </message>
    <message>
        <source>File Converting Canceled !</source>
        <translation>Conversie van het bestand geannuleerd!</translation>
    </message>
    <message>
        <source>None file to be converted</source>
        <translation>Geen bestand om te converteren</translation>
    </message>
    <message>
        <source>Error file !</source>
        <translation>Foutief bestand!</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>Kan het bestand niet openen!</translation>
    </message>
    <message>
        <source>Fail to convert file!</source>
        <translation>Kan het bestand niet converteren!</translation>
    </message>
    <message>
        <source>Wrong output directory.</source>
        <translation>Onjuiste uitvoermap.</translation>
    </message>
    <message>
        <source>Wrong input directory</source>
        <translation>Onjuiste invoermap</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Onverwachte fout</translation>
    </message>
    <message>
        <source>Can&apos;t open layout.ini!</source>
        <translation>Kan layout.ini niet openen!</translation>
    </message>
    <message>
        <source>Can&apos;t open directory of user&apos;s folder!</source>
        <translation>Kan de map van de gebruiker niet openen!</translation>
    </message>
    <message>
        <source>There is no more space of disk with user&apos;s folder!</source>
        <translation>Onvoldoende schijfruimte in de map van de gebruiker!</translation>
    </message>
    <message>
        <source>Fail to parse .lumo file!</source>
        <translation>Kan het .lumo-bestand niet analyseren!</translation>
    </message>
    <message>
        <source>Fail to build .mov file!</source>
        <translation>Kan het .mov-bestand niet aanmaken!</translation>
    </message>
    <message>
        <source>Can&apos;t convert file with format H261.</source>
        <translation>Kan geen bestanden in H.261-formaat converteren.</translation>
    </message>
    <message>
        <source>Converting %1, please wait...</source>
        <translation>Bezig met converteren van %1, even geduld...</translation>
    </message>
    <message>
        <source>Do you want to replace the file %1?</source>
        <translation>Wilt u het bestand %1 vervangen?</translation>
    </message>
    <message>
        <source>No local port is free for the conversion&apos;s progress.</source>
        <translation>Er is geen lokale poort vrij voor de voortgang van de conversie.</translation>
    </message>
    <message>
        <source>Memory limit:</source>
        <translation>Geheugenlimiet:</translation>
    </message>
    <message>
        <source>Memory the conversion may use. The default is a quarter of this computer&apos;s memory, from 400 MB to 4096 MB.</source>
        <translation>Geheugen dat de conversie mag gebruiken. Standaard een kwart van het geheugen van deze computer, van 400 MB tot 4096 MB.</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Lokaal</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Andere partij</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>The output file %1 cannot be created.</source>
        <translation>Het uitvoerbestand %1 kan niet worden gemaakt.</translation>
    </message>
    <message>
        <source>M4A (sound only)</source>
        <translation>M4A (alleen geluid)</translation>
    </message>
    <message>
        <source>WAV (sound only)</source>
        <translation>WAV (alleen geluid)</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Bereik:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Tot</translation>
    </message>
    <message>
        <source>start</source>
        <translation>begin</translation>
    </message>
    <message>
        <source>end</source>
        <translation>einde</translation>
    </message>
    <message>
        <source>Seconds, or [h:]mm:ss; empty: the whole recording</source>
        <translation>Seconden of [u:]mm:ss; leeg: de hele opname</translation>
    </message>
    <message>
        <source>Player position</source>
        <translation>Positie van de speler</translation>
    </message>
    <message>
        <source>From where the player is in this recording</source>
        <translation>Vanaf waar de speler in deze opname is</translation>
    </message>
    <message>
        <source>The player is not playing this recording.</source>
        <translation>De speler speelt deze opname niet af.</translation>
    </message>
    <message>
        <source>%1 is not a time: write seconds, or [h:]mm:ss.</source>
        <translation>%1 is geen tijd: schrijf seconden of [u:]mm:ss.</translation>
    </message>
    <message>
        <source>The range must start before it ends, within the recording (%1).</source>
        <translation>Het bereik moet beginnen voordat het eindigt, binnen de opname (%1).</translation>
    </message>
    <message>
        <source>The range lies outside the recording.</source>
        <translation>Het bereik ligt buiten de opname.</translation>
    </message>
    <message>
        <source>Converting %1 (%2 of %3), please wait...</source>
        <translation>%1 wordt geconverteerd (%2 van %3), even geduld...</translation>
    </message>
    <message>
        <source>%1 recordings</source>
        <translation>%1 opnamen</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>wacht</translation>
    </message>
    <message>
        <source>converting</source>
        <translation>bezig</translation>
    </message>
    <message>
        <source>done</source>
        <translation>klaar</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>mislukt</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>geannuleerd</translation>
    </message>
</context>
<context>
    <name>LumoConvert_thread</name>
    <message>
        <source>Can&apos;t start the converter.</source>
        <translation>Kan de converter niet starten.</translation>
    </message>
    <message>
        <source>None file to be converted</source>
        <translation>Geen bestand om te converteren</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>The username or password is incorrect</source>
        <translation>De gebruikersnaam of het wachtwoord is onjuist</translation>
    </message>
    <message>
        <source>LumoConvert.exe has been called by other application!</source>
        <translation>LumoConvert.exe wordt al door een andere toepassing gebruikt!</translation>
    </message>
    <message>
        <source>No files to upload!</source>
        <translation>Geen bestanden om te uploaden!</translation>
    </message>
    <message>
        <source>Should select effective services!</source>
        <translation>Selecteer geldige diensten!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Request token...</source>
        <translation>Token aanvragen...</translation>
    </message>
    <message>
        <source>Request token Failed!</source>
        <translation>Token aanvragen mislukt!</translation>
    </message>
    <message>
        <source>Request token Complete!</source>
        <translation>Token aanvragen voltooid!</translation>
    </message>
</context>
<context>
    <name>RecordingMarks</name>
    <message>
        <source>Content shared at %1</source>
        <translation>Inhoud gedeeld om %1</translation>
    </message>
    <message>
        <source>Content stopped at %1</source>
        <translation>Inhoud gestopt om %1</translation>
    </message>
    <message>
        <source>Far camera at %1</source>
        <translation>Externe camera om %1</translation>
    </message>
    <message>
        <source>Far camera left at %1</source>
        <translation>Externe camera weg om %1</translation>
    </message>
    <message>
        <source>Near camera at %1</source>
        <translation>Lokale camera om %1</translation>
    </message>
    <message>
        <source>Near camera left at %1</source>
        <translation>Lokale camera weg om %1</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Markeringen</translation>
    </message>
</context>
<context>
    <name>ResultMessage</name>
    <message>
        <source>%1 files in %2</source>
        <translation>%1 bestanden in %2</translation>
    </message>
    <message>
        <source>The recording is damaged: %1 bytes could not be read and were skipped.</source>
        <translation>De opname is beschadigd: %1 bytes konden niet worden gelezen en zijn overgeslagen.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
</context>
<context>
    <name>ServiceRow</name>
    <message>
        <source>Not linked</source>
        <translation>Niet gekoppeld</translation>
    </message>
    <message>
        <source>Linked</source>
        <translation>Gekoppeld</translation>
    </message>
    <message>
        <source>Linked: %1</source>
        <translation>Gekoppeld: %1</translation>
    </message>
    <message>
        <source>Link…</source>
        <translation>Koppelen…</translation>
    </message>
    <message>
        <source>Link a %1 account in the settings window</source>
        <translation>Een %1-account koppelen in het instellingenvenster</translation>
    </message>
    <message>
        <source>Link %1</source>
        <translation>%1 koppelen</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Setting</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Image Setting</source>
        <translation>Afbeeldingsinstellingen</translation>
    </message>
    <message>
        <source>Upload Setting</source>
        <translation>Uploadinstellingen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>Version %1

%2</source>
        <translation>Versie %1

%2</translation>
    </message>
</context>
<context>
    <name>SettingsImage</name>
    <message>
        <source>Default file location</source>
        <translation>Standaardlocatie voor bestanden</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>Bestandsindeling</translation>
    </message>
    <message>
        <source>Bitmaps(*.bmp)</source>
        <translation>Bitmaps (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG Image Files(*.jpg)</source>
        <translation>JPEG-afbeeldingen (*.jpg)</translation>
    </message>
    <message>
        <source>Portable Network Graphics(*.png)</source>
        <translation>PNG-afbeeldingen (*.png)</translation>
    </message>
    <message>
        <source>Destination search / Browse Destination:</source>
        <translation>Bestemming zoeken / Bladeren:</translation>
    </message>
</context>
<context>
    <name>SettingsUpload</name>
    <message>
        <source>Activate</source>
        <translation>Activeren</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Ontkoppelen</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Map:</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Koppelen</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>The file path is too long to be handed to the running program:
%1</source>
        <translation>Het bestandspad is te lang om aan het actieve programma door te geven:
%1</translation>
    </message>
    <message>
        <source>You&apos;ve already opened this application!</source>
        <translation>Deze toepassing is al geopend!</translation>
    </message>
</context>
<context>
    <name>UiProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Convert Files</source>
        <translation>Bestanden converteren</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Bezig met converteren</translation>
    </message>
    <message>
        <source>Upload Files</source>
        <translation>Bestanden uploaden</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Bezig met uploaden...</translation>
    </message>
</context>
<context>
    <name>UiYouTubeUpload</name>
    <message>
        <source>Upload to YouTube</source>
        <translation>Uploaden naar YouTube</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Trefwoord</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Zichtbaarheid</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Openbaar</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privé</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Add the chapters to the description</source>
        <translation>Hoofdstukken aan de beschrijving toevoegen</translation>
    </message>
</context>
<context>
    <name>UiYouTubeUploadItem</name>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Trefwoord</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Zichtbaarheid</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Openbaar</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privé</translation>
    </message>
</context>
<context>
    <name>UploadManage</name>
    <message>
        <source>Upload</source>
        <translation>Uploaden</translation>
    </message>
    <message>
        <source>Select online services for sharing your items.</source>
        <translation>Selecteer onlinediensten om uw items te delen.</translation>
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
        <translation>Voeg items toe door ze naar dit vak te slepen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Support Service</source>
        <translation>Ondersteunde dienst</translation>
    </message>
    <message>
        <source>to YouTube</source>
        <translation>naar YouTube</translation>
    </message>
    <message>
        <source>to Dropbox</source>
        <translation>naar Dropbox</translation>
    </message>
    <message>
        <source>to Google Drive</source>
        <translation>naar Google Drive</translation>
    </message>
    <message>
        <source>Preparing upload process.</source>
        <translation>Upload wordt voorbereid.</translation>
    </message>
    <message>
        <source>Preparing upload file: %1</source>
        <translation>Upload wordt voorbereid voor bestand: %1</translation>
    </message>
    <message>
        <source>Uploading file: %1</source>
        <translation>Bestand uploaden: %1</translation>
    </message>
    <message>
        <source>Transporting file: %1</source>
        <translation>Bestand overdragen: %1</translation>
    </message>
    <message>
        <source>Add files…</source>
        <translation>Bestanden toevoegen…</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Bestanden toevoegen</translation>
    </message>
    <message>
        <source>Videos, pictures and recordings</source>
        <translation>Video&apos;s, afbeeldingen en opnamen</translation>
    </message>
</context>
<context>
    <name>dazidaz_player</name>
    <message>
        <source>Start Recording</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>Start Export</source>
        <translation>Export starten</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Lumo files (*.lumo)</source>
        <translation>Lumo-bestanden (*.lumo)</translation>
    </message>
    <message>
        <source>Should load a lumo file first.</source>
        <translation>Laad eerst een Lumo-bestand.</translation>
    </message>
    <message>
        <source>Failed to play this file!</source>
        <translation>Kan dit bestand niet afspelen!</translation>
    </message>
    <message>
        <source>Zidadarero is playing!</source>
        <translation>Zidadarero is aan het afspelen!</translation>
    </message>
    <message>
        <source>Please stop playing first</source>
        <translation>Stop eerst het afspelen</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>Kan het bestand niet openen!</translation>
    </message>
    <message>
        <source>LumoConvert.exe has been called by other application!</source>
        <translation>LumoConvert.exe wordt al door een andere toepassing gebruikt!</translation>
    </message>
    <message>
        <source>Loading file, please wait...</source>
        <translation>Bestand wordt geladen, even geduld...</translation>
    </message>
    <message>
        <source>Error occur when playing file:</source>
        <translation>Fout bij het afspelen van bestand:</translation>
    </message>
    <message>
        <source>open file</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>backward</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>ScreenShot</source>
        <translation>Schermafbeelding</translation>
    </message>
    <message>
        <source>change layout</source>
        <translation>Indeling wijzigen</translation>
    </message>
    <message>
        <source>Convert &amp; Upload</source>
        <translation>Converteren en uploaden</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Opgeslagen in %1</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>Kan %1 niet opslaan</translation>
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
        <translation>volume (Omhoog, Omlaag; dempen: M)</translation>
    </message>
    <message>
        <source>position</source>
        <translation>positie</translation>
    </message>
    <message>
        <source>position (Left, Right: 10 seconds)</source>
        <translation>positie (Links, Rechts: 10 seconden)</translation>
    </message>
    <message>
        <source>video</source>
        <translation>video</translation>
    </message>
    <message>
        <source>file name</source>
        <translation>bestandsnaam</translation>
    </message>
    <message>
        <source>elapsed and total time</source>
        <translation>verstreken en totale tijd</translation>
    </message>
    <message>
        <source>logo</source>
        <translation>logo</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>bezig met lezen</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Lokaal</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Andere partij</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>%1 large, %2 small</source>
        <translation>%1 groot, %2 klein</translation>
    </message>
    <message>
        <source>%1 beside %2</source>
        <translation>%1 naast %2</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Openen...</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Recente bestanden</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Indeling</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Momentopname</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Only recordings can be played.</source>
        <translation>Alleen opnamen kunnen worden afgespeeld.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a recording (.lumo file).</source>
        <translation>&quot;%1&quot; is geen opname (.lumo-bestand).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found in %2.</source>
        <translation>&quot;%1&quot; is niet gevonden in %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file.</source>
        <translation>&quot;%1&quot; is geen bestand.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <translation>&quot;%1&quot; kan niet worden gelezen: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a recording: it does not begin with a recording header.</source>
        <translation>&quot;%1&quot; is geen opname: het begint niet met een opnamekop.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: it cannot be read past byte %2 of %3.</source>
        <translation>&quot;%1&quot; is beschadigd: het kan niet verder worden gelezen dan byte %2 van %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read.</source>
        <translation>&quot;%1&quot; kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be played.</source>
        <translation>&quot;%1&quot; kan niet worden afgespeeld.</translation>
    </message>
    <message>
        <source>10 seconds back</source>
        <translation>10 seconden terug</translation>
    </message>
    <message>
        <source>10 seconds on</source>
        <translation>10 seconden vooruit</translation>
    </message>
    <message>
        <source>Louder</source>
        <translation>Harder</translation>
    </message>
    <message>
        <source>Quieter</source>
        <translation>Zachter</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Dempen</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Volledig scherm verlaten</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>%1 large, %2 and %3 small</source>
        <translation>%1 groot, %2 en %3 klein</translation>
    </message>
    <message>
        <source>Resumed at %1 (Home: from the start)</source>
        <translation>Hervat bij %1 (Home: vanaf het begin)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Sneller</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Langzamer</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Normale snelheid</translation>
    </message>
    <message>
        <source>Next mark</source>
        <translation>Volgende markering</translation>
    </message>
    <message>
        <source>Previous mark</source>
        <translation>Vorige markering</translation>
    </message>
    <message>
        <source>From the start</source>
        <translation>Vanaf het begin</translation>
    </message>
    <message>
        <source>Open a recording (%1)</source>
        <translation>Open een opname (%1)</translation>
    </message>
    <message>
        <source>Recently opened:</source>
        <translation>Recent geopend:</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>Volgend beeld</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>Vorig beeld</translation>
    </message>
</context>
<context>
    <name>myListView</name>
    <message>
        <source>size:%1MB</source>
        <translation>grootte: %1 MB</translation>
    </message>
</context>
</TS>
