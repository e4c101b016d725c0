<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>CLoadingThread</name>
    <message>
        <source>Loading file,please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error file !</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IfUploadManager</name>
    <message>
        <source>Zidadarero does not have permission to upload files to your account. Do you want to grant permission to Zidadarero?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection time out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login Dropbox again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login Google Drive again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login YouTube again!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>The username or password is incorrect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LumoConvert.exe has been called by other application!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request token...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request token Failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request token Compelete!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>Version %1

%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsImage</name>
    <message>
        <source>Default file location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmaps(*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG Image Files(*.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portable Network Graphics(*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination search / Browse Destination:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsUpload</name>
    <message>
        <source>Activate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;v already opened this application!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UiProgress</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UiYouTubeUpload</name>
    <message>
        <source>Upload to YouTube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QWidget
{
	font-size:20px;
    font-weight:bold;
}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dazidaz_player</name>
    <message>
        <source>Start Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumo files (*.lumo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Should load a lumo file first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to play this file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zidadarero is playing!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please stop playing first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LumoConvert.exe has been called by other application!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading file, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error occur when playing file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>backward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScreenShot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>change layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert &amp; Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
