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
        <source>Request token Compelete!</source>
        <translation>Anmodning om token fuldført!</translation>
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
        <source>You&apos;v already opened this application!</source>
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
</context>
<context>
    <name>UiYouTubeUploadItem</name>
    <message>
        <source>QWidget#UiYouTubeUploadItem:hover{
    border-color:#cbdaeb;
    background-color:#e9f3fc;
}  

QWidget#UiYouTubeUploadItem:pressed, QWidget#UiYouTubeUploadItem:checked{ 
    border-color: #7da2ce;
    background-color:#c9e0f7;
}</source>
        <translation>QWidget#UiYouTubeUploadItem:hover{
    border-color:#cbdaeb;
    background-color:#e9f3fc;
}  

QWidget#UiYouTubeUploadItem:pressed, QWidget#UiYouTubeUploadItem:checked{ 
    border-color: #7da2ce;
    background-color:#c9e0f7;
}</translation>
    </message>
    <message>
        <source>QWidget
{
	font-size:20px;
    font-weight:bold;
}</source>
        <translation>QWidget
{
	font-size:20px;
    font-weight:bold;
}</translation>
    </message>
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
        <source>QToolButton{ 
	border-image: url(:/upload/img/upload/empty S.png);
    background-color: rgba(255, 255, 255,0);
	margin:0px;
}</source>
        <translation>QToolButton{ 
	border-image: url(:/upload/img/upload/empty S.png);
    background-color: rgba(255, 255, 255,0);
	margin:0px;
}</translation>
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
        <source>QTableView:active, QTableView:!active{
	selection-background-color: #c9e0f7;
    selection-color:black;
}</source>
        <translation>QTableView:active, QTableView:!active{
	selection-background-color: #c9e0f7;
    selection-color:black;
}</translation>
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
        <source>Link</source>
        <translation>Tilknyt</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Fjern tilknytning</translation>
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
        <source>Preparing upload file:</source>
        <translation>Forbereder upload af fil:</translation>
    </message>
    <message>
        <source>Uploading file:</source>
        <translation>Uploader fil:</translation>
    </message>
    <message>
        <source>Transporting file:</source>
        <translation>Overfører fil:</translation>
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
</context>
</TS>
