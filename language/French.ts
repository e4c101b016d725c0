<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CLoadingThread</name>
    <message>
        <source>Loading file,please wait...</source>
        <translation>Chargement du fichier, veuillez patienter…</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>Impossible d’ouvrir le fichier !</translation>
    </message>
    <message>
        <source>Error file !</source>
        <translation>Fichier erroné !</translation>
    </message>
</context>
<context>
    <name>IfUploadManager</name>
    <message>
        <source>Zidadarero does not have permission to upload files to your account. Do you want to grant permission to Zidadarero?</source>
        <translation>Zidadarero n’est pas autorisé à envoyer des fichiers vers votre compte. Voulez-vous accorder cette autorisation à Zidadarero ?</translation>
    </message>
    <message>
        <source>Connection time out</source>
        <translation>Délai de connexion dépassé</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>Erreur réseau !</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login Dropbox again!</source>
        <translation>Le profil utilisateur est incohérent, veuillez vous reconnecter à Dropbox !</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login Google Drive again!</source>
        <translation>Le profil utilisateur est incohérent, veuillez vous reconnecter à Google Drive !</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login YouTube again!</source>
        <translation>Le profil utilisateur est incohérent, veuillez vous reconnecter à YouTube !</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>The username or password is incorrect</source>
        <translation>Le nom d’utilisateur ou le mot de passe est incorrect</translation>
    </message>
    <message>
        <source>LumoConvert.exe has been called by other application!</source>
        <translation>LumoConvert.exe est déjà utilisé par une autre application !</translation>
    </message>
    <message>
        <source>No files to upload!</source>
        <translation>Aucun fichier à envoyer !</translation>
    </message>
    <message>
        <source>Should select effective services!</source>
        <translation>Veuillez sélectionner des services valides !</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connexion en cours</translation>
    </message>
    <message>
        <source>Request token...</source>
        <translation>Demande de jeton…</translation>
    </message>
    <message>
        <source>Request token Failed!</source>
        <translation>Échec de la demande de jeton !</translation>
    </message>
    <message>
        <source>Request token Compelete!</source>
        <translation>Demande de jeton terminée !</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Setting</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Image Setting</source>
        <translation>Paramètres d’image</translation>
    </message>
    <message>
        <source>Upload Setting</source>
        <translation>Paramètres d’envoi</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Emplacement par défaut des fichiers</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>Format de fichier</translation>
    </message>
    <message>
        <source>Bitmaps(*.bmp)</source>
        <translation>Images bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG Image Files(*.jpg)</source>
        <translation>Images JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>Portable Network Graphics(*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>Destination search / Browse Destination:</source>
        <translation>Rechercher / Parcourir la destination :</translation>
    </message>
</context>
<context>
    <name>SettingsUpload</name>
    <message>
        <source>Activate</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Dissocier</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Dossier :</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Associer</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>You&apos;v already opened this application!</source>
        <translation>Cette application est déjà ouverte !</translation>
    </message>
</context>
<context>
    <name>UiProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Convert Files</source>
        <translation>Convertir des fichiers</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Conversion en cours</translation>
    </message>
    <message>
        <source>Upload Files</source>
        <translation>Envoyer des fichiers</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Envoi en cours…</translation>
    </message>
</context>
<context>
    <name>UiYouTubeUpload</name>
    <message>
        <source>Upload to YouTube</source>
        <translation>Envoyer sur YouTube</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Mot-clé</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Visibilité</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Public</translation>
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
        <translation>Annuler</translation>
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
        <translation>Fichier</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Mot-clé</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Visibilité</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Public</translation>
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
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Select online services for sharing your items.</source>
        <translation>Sélectionnez les services en ligne avec lesquels partager vos éléments.</translation>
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
        <translation>Ajoutez des éléments en les faisant glisser dans cette zone</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Support Service</source>
        <translation>Service pris en charge</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Associer</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Dissocier</translation>
    </message>
    <message>
        <source>to YouTube</source>
        <translation>vers YouTube</translation>
    </message>
    <message>
        <source>to Dropbox</source>
        <translation>vers Dropbox</translation>
    </message>
    <message>
        <source>to Google Drive</source>
        <translation>vers Google Drive</translation>
    </message>
    <message>
        <source>Preparing upload process.</source>
        <translation>Préparation de l’envoi.</translation>
    </message>
    <message>
        <source>Preparing upload file:</source>
        <translation>Préparation de l’envoi du fichier :</translation>
    </message>
    <message>
        <source>Uploading file:</source>
        <translation>Envoi du fichier :</translation>
    </message>
    <message>
        <source>Transporting file:</source>
        <translation>Transfert du fichier :</translation>
    </message>
</context>
<context>
    <name>dazidaz_player</name>
    <message>
        <source>Start Recording</source>
        <translation>Démarrer l’enregistrement</translation>
    </message>
    <message>
        <source>Start Export</source>
        <translation>Démarrer l’exportation</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Lumo files (*.lumo)</source>
        <translation>Fichiers Lumo (*.lumo)</translation>
    </message>
    <message>
        <source>Should load a lumo file first.</source>
        <translation>Veuillez d’abord charger un fichier Lumo.</translation>
    </message>
    <message>
        <source>Failed to play this file!</source>
        <translation>Impossible de lire ce fichier !</translation>
    </message>
    <message>
        <source>Zidadarero is playing!</source>
        <translation>Zidadarero est en cours de lecture !</translation>
    </message>
    <message>
        <source>Please stop playing first</source>
        <translation>Veuillez d’abord arrêter la lecture</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>Impossible d’ouvrir le fichier !</translation>
    </message>
    <message>
        <source>LumoConvert.exe has been called by other application!</source>
        <translation>LumoConvert.exe est déjà utilisé par une autre application !</translation>
    </message>
    <message>
        <source>Loading file, please wait...</source>
        <translation>Chargement du fichier, veuillez patienter…</translation>
    </message>
    <message>
        <source>Error occur when playing file:</source>
        <translation>Erreur lors de la lecture du fichier :</translation>
    </message>
    <message>
        <source>open file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>backward</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>ScreenShot</source>
        <translation>Capture d’écran</translation>
    </message>
    <message>
        <source>change layout</source>
        <translation>Changer de disposition</translation>
    </message>
    <message>
        <source>Convert &amp; Upload</source>
        <translation>Convertir &amp; envoyer</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Paramètres</translation>
    </message>
</context>
</TS>
