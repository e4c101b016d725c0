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
        <translation>Impossible d’ouvrir le fichier&#xa0;!</translation>
    </message>
    <message>
        <source>Error file !</source>
        <translation>Fichier erroné&#xa0;!</translation>
    </message>
    <message numerus="yes">
        <source>Damaged: %1 bytes skipped</source>
        <translation>
            <numerusform>Endommagé&#xa0;: %1 octet ignoré</numerusform>
            <numerusform>Endommagé&#xa0;: %1 octets ignorés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Chapters</name>
    <message>
        <source>Near camera joined</source>
        <translation>Caméra locale connectée</translation>
    </message>
    <message>
        <source>Near camera left</source>
        <translation>Caméra locale déconnectée</translation>
    </message>
    <message>
        <source>Far camera joined</source>
        <translation>Caméra distante connectée</translation>
    </message>
    <message>
        <source>Far camera left</source>
        <translation>Caméra distante déconnectée</translation>
    </message>
    <message>
        <source>Content sharing started</source>
        <translation>Partage de contenu démarré</translation>
    </message>
    <message>
        <source>Content sharing stopped</source>
        <translation>Partage de contenu arrêté</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
</context>
<context>
    <name>ConvertAndUpload</name>
    <message>
        <source>Convert &amp; Upload</source>
        <translation>Convertir &amp; envoyer</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Conversion completed.</source>
        <translation>Conversion terminée.</translation>
    </message>
    <message>
        <source>Uploading completed.</source>
        <translation>Envoi terminé.</translation>
    </message>
    <message>
        <source>Uploading canceled.</source>
        <translation>Envoi annulé.</translation>
    </message>
    <message>
        <source>Uploading failed.</source>
        <translation>Échec de l’envoi.</translation>
    </message>
</context>
<context>
    <name>DestinationCheck</name>
    <message>
        <source>Choose a destination folder for the converted files.</source>
        <translation>Choisissez un dossier de destination pour les fichiers convertis.</translation>
    </message>
    <message>
        <source>The destination folder %1 does not exist. Choose another folder or create it.</source>
        <translation>Le dossier de destination %1 n&apos;existe pas. Choisissez un autre dossier ou créez-le.</translation>
    </message>
    <message>
        <source>The destination %1 is a file, not a folder. Choose a folder.</source>
        <translation>La destination %1 est un fichier, pas un dossier. Choisissez un dossier.</translation>
    </message>
    <message>
        <source>No files can be created in the destination folder %1: it is read-only or you may not write there. Choose another folder.</source>
        <translation>Impossible de créer des fichiers dans le dossier de destination %1&#xa0;: il est en lecture seule ou vous n&apos;avez pas le droit d&apos;y écrire. Choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>The destination folder %1 has %2 MB free, but this conversion needs about %3 MB. Free some space or choose another folder.</source>
        <translation>Le dossier de destination %1 dispose de %2 Mo libres, mais cette conversion a besoin d&apos;environ %3 Mo. Libérez de l&apos;espace ou choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>The destination folder %1 went away during the conversion; nothing was saved.</source>
        <translation>Le dossier de destination %1 a disparu pendant la conversion&#xa0;; rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>The destination folder %1 stopped taking files during the conversion; nothing was saved.</source>
        <translation>Le dossier de destination %1 n&apos;acceptait plus de fichiers pendant la conversion&#xa0;; rien n&apos;a été enregistré.</translation>
    </message>
</context>
<context>
    <name>IfUploadManager</name>
    <message>
        <source>Zidadarero does not have permission to upload files to your account. Do you want to grant permission to Zidadarero?</source>
        <translation>Zidadarero n’est pas autorisé à envoyer des fichiers vers votre compte. Voulez-vous accorder cette autorisation à Zidadarero&#xa0;?</translation>
    </message>
    <message>
        <source>Connection time out</source>
        <translation>Délai de connexion dépassé</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>Erreur réseau&#xa0;!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login Dropbox again!</source>
        <translation>Le profil utilisateur est incohérent, veuillez vous reconnecter à Dropbox&#xa0;!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login Google Drive again!</source>
        <translation>Le profil utilisateur est incohérent, veuillez vous reconnecter à Google Drive&#xa0;!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login YouTube again!</source>
        <translation>Le profil utilisateur est incohérent, veuillez vous reconnecter à YouTube&#xa0;!</translation>
    </message>
    <message>
        <source>%1 refused the upload: the account&apos;s quota is used up. Free some space or try again later.</source>
        <translation>%1 a refusé l’envoi&#xa0;: le quota du compte est épuisé. Libérez de l’espace ou réessayez plus tard.</translation>
    </message>
    <message>
        <source>%1 refused the upload: too many requests in a short time, even after waiting. Try again later.</source>
        <translation>%1 a refusé l’envoi&#xa0;: trop de requêtes en peu de temps, même après une attente. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>This installation of the program has no client credentials for %1, so accounts cannot be linked and nothing can be uploaded there.

For whoever installs the program: register a client with %1 (the README explains how), then set %2 and %3, or %4 and %5 in the credentials file %6.</source>
        <translation>Cette installation du programme n&apos;a pas d&apos;identifiants client pour %1 : impossible d&apos;associer des comptes ou d&apos;y envoyer quoi que ce soit.

Pour la personne qui installe le programme : enregistrez un client auprès de %1 (le README explique comment), puis définissez %2 et %3, ou %4 et %5 dans le fichier d&apos;identifiants %6.</translation>
    </message>
    <message>
        <source>%1 sent the request on to another site. It was not followed, so that the account&apos;s authorisation stays with %1.</source>
        <translation>%1 a renvoyé la requête vers un autre site. Ce renvoi n&apos;a pas été suivi, afin que l&apos;autorisation du compte reste chez %1.</translation>
    </message>
</context>
<context>
    <name>LumoConvert</name>
    <message>
        <source>File information</source>
        <translation>Informations sur le fichier</translation>
    </message>
    <message>
        <source>Video stream number:</source>
        <translation>Nombre de flux vidéo&#xa0;:</translation>
    </message>
    <message>
        <source>Video stream type:</source>
        <translation>Type de flux vidéo&#xa0;:</translation>
    </message>
    <message>
        <source>Conversion Settings</source>
        <translation>Paramètres de conversion</translation>
    </message>
    <message>
        <source>File Source:</source>
        <translation>Fichier source&#xa0;:</translation>
    </message>
    <message>
        <source>Choose Destination:</source>
        <translation>Choisir la destination&#xa0;:</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Format de sortie&#xa0;:</translation>
    </message>
    <message>
        <source>Embed time label</source>
        <translation>Incruster l’horodatage</translation>
    </message>
    <message>
        <source>Select layouts(If none selected, will be default):</source>
        <translation>Sélectionnez les dispositions (sans sélection, celle par défaut est utilisée)&#xa0;:</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Select online services for sharing your items.</source>
        <translation>Sélectionnez les services en ligne avec lesquels partager vos éléments.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Destination search / Browse Destination:</source>
        <translation>Rechercher / Parcourir la destination&#xa0;:</translation>
    </message>
    <message>
        <source>Single select!</source>
        <translation>Sélection unique&#xa0;!</translation>
    </message>
    <message>
        <source>Press Ctrl for multi-select!</source>
        <translation>Maintenez Ctrl pour une sélection multiple&#xa0;!</translation>
    </message>
    <message>
        <source>Existing file</source>
        <translation>Fichier existant</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Should load a lumo file first.</source>
        <translation>Veuillez d’abord charger un fichier Lumo.</translation>
    </message>
    <message>
        <source>There is no more space of disk for conversion!</source>
        <translation>Espace disque insuffisant pour la conversion&#xa0;!</translation>
    </message>
    <message>
        <source>Parsing file:</source>
        <translation>Analyse du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Temps écoulé</translation>
    </message>
    <message>
        <source>Canceling:</source>
        <translation>Annulation&#xa0;:</translation>
    </message>
    <message>
        <source>Transcoding file:</source>
        <translation>Transcodage du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>Writing file:</source>
        <translation>Écriture du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>File Converting Canceled !</source>
        <translation>Conversion du fichier annulée&#xa0;!</translation>
    </message>
    <message>
        <source>None file to be converted</source>
        <translation>Aucun fichier à convertir</translation>
    </message>
    <message>
        <source>Error file !</source>
        <translation>Fichier erroné&#xa0;!</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>Impossible d’ouvrir le fichier&#xa0;!</translation>
    </message>
    <message>
        <source>Fail to convert file!</source>
        <translation>Échec de la conversion du fichier&#xa0;!</translation>
    </message>
    <message>
        <source>Wrong output directory.</source>
        <translation>Dossier de sortie incorrect.</translation>
    </message>
    <message>
        <source>Wrong input directory</source>
        <translation>Dossier d’entrée incorrect</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Erreur inattendue</translation>
    </message>
    <message>
        <source>Can&apos;t open layout.ini!</source>
        <translation>Impossible d’ouvrir layout.ini&#xa0;!</translation>
    </message>
    <message>
        <source>Can&apos;t open directory of user&apos;s folder!</source>
        <translation>Impossible d’ouvrir le dossier de l’utilisateur&#xa0;!</translation>
    </message>
    <message>
        <source>There is no more space of disk with user&apos;s folder!</source>
        <translation>Espace disque insuffisant dans le dossier de l’utilisateur&#xa0;!</translation>
    </message>
    <message>
        <source>Fail to parse .lumo file!</source>
        <translation>Échec de l’analyse du fichier .lumo&#xa0;!</translation>
    </message>
    <message>
        <source>Fail to build .mov file!</source>
        <translation>Échec de la création du fichier .mov&#xa0;!</translation>
    </message>
    <message>
        <source>Can&apos;t convert file with format H261.</source>
        <translation>Impossible de convertir un fichier au format H.261.</translation>
    </message>
    <message>
        <source>Converting %1, please wait...</source>
        <translation>Conversion de %1 en cours, veuillez patienter…</translation>
    </message>
    <message>
        <source>Do you want to replace the file %1?</source>
        <translation>Voulez-vous remplacer le fichier %1&#xa0;?</translation>
    </message>
    <message>
        <source>No local port is free for the conversion&apos;s progress.</source>
        <translation>Aucun port local n&apos;est libre pour la progression de la conversion.</translation>
    </message>
    <message>
        <source>Memory limit:</source>
        <translation>Limite de mémoire&#xa0;:</translation>
    </message>
    <message>
        <source>Memory the conversion may use. The default is a quarter of this computer&apos;s memory, from 400 MB to 4096 MB.</source>
        <translation>Mémoire que la conversion peut utiliser. Par défaut, un quart de la mémoire de cet ordinateur, de 400 Mo à 4096 Mo.</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> Mo</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Distant</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>The output file %1 cannot be created.</source>
        <translation>Impossible de créer le fichier de sortie %1.</translation>
    </message>
    <message>
        <source>M4A (sound only)</source>
        <translation>M4A (son seul)</translation>
    </message>
    <message>
        <source>WAV (sound only)</source>
        <translation>WAV (son seul)</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Plage&#xa0;:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>start</source>
        <translation>début</translation>
    </message>
    <message>
        <source>end</source>
        <translation>fin</translation>
    </message>
    <message>
        <source>Seconds, or [h:]mm:ss; empty: the whole recording</source>
        <translation>Secondes, ou [h:]mm:ss&#xa0;; vide&#xa0;: tout l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Player position</source>
        <translation>Position du lecteur</translation>
    </message>
    <message>
        <source>From where the player is in this recording</source>
        <translation>À partir de l&apos;endroit où le lecteur se trouve dans cet enregistrement</translation>
    </message>
    <message>
        <source>The player is not playing this recording.</source>
        <translation>Le lecteur ne lit pas cet enregistrement.</translation>
    </message>
    <message>
        <source>%1 is not a time: write seconds, or [h:]mm:ss.</source>
        <translation>%1 n&apos;est pas un temps&#xa0;: écrivez des secondes ou [h:]mm:ss.</translation>
    </message>
    <message>
        <source>The range must start before it ends, within the recording (%1).</source>
        <translation>La plage doit commencer avant sa fin, dans les limites de l&apos;enregistrement (%1).</translation>
    </message>
    <message>
        <source>The range lies outside the recording.</source>
        <translation>La plage est en dehors de l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Converting %1 (%2 of %3), please wait...</source>
        <translation>Conversion de %1 (%2 sur %3), veuillez patienter...</translation>
    </message>
    <message>
        <source>%1 recordings</source>
        <translation>%1 enregistrements</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>en attente</translation>
    </message>
    <message>
        <source>converting</source>
        <translation>en cours</translation>
    </message>
    <message>
        <source>done</source>
        <translation>terminé</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>échec</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annulé</translation>
    </message>
</context>
<context>
    <name>LumoConvert_thread</name>
    <message>
        <source>Can&apos;t start the converter.</source>
        <translation>Impossible de démarrer le convertisseur.</translation>
    </message>
    <message>
        <source>None file to be converted</source>
        <translation>Aucun fichier à convertir</translation>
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
        <translation>LumoConvert.exe est déjà utilisé par une autre application&#xa0;!</translation>
    </message>
    <message>
        <source>No files to upload!</source>
        <translation>Aucun fichier à envoyer&#xa0;!</translation>
    </message>
    <message>
        <source>Should select effective services!</source>
        <translation>Veuillez sélectionner des services valides&#xa0;!</translation>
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
        <translation>Échec de la demande de jeton&#xa0;!</translation>
    </message>
    <message>
        <source>Request token Complete!</source>
        <translation>Demande de jeton terminée&#xa0;!</translation>
    </message>
</context>
<context>
    <name>RecordingMarks</name>
    <message>
        <source>Content shared at %1</source>
        <translation>Contenu partagé à %1</translation>
    </message>
    <message>
        <source>Content stopped at %1</source>
        <translation>Contenu arrêté à %1</translation>
    </message>
    <message>
        <source>Far camera at %1</source>
        <translation>Caméra distante à %1</translation>
    </message>
    <message>
        <source>Far camera left at %1</source>
        <translation>Caméra distante partie à %1</translation>
    </message>
    <message>
        <source>Near camera at %1</source>
        <translation>Caméra locale à %1</translation>
    </message>
    <message>
        <source>Near camera left at %1</source>
        <translation>Caméra locale partie à %1</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Repères</translation>
    </message>
</context>
<context>
    <name>ResultMessage</name>
    <message>
        <source>%1 files in %2</source>
        <translation>%1 fichiers dans %2</translation>
    </message>
    <message>
        <source>The recording is damaged: %1 bytes could not be read and were skipped.</source>
        <translation>L&apos;enregistrement est endommagé&#xa0;: %1 octets n&apos;ont pas pu être lus et ont été ignorés.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
</context>
<context>
    <name>ServiceRow</name>
    <message>
        <source>Not linked</source>
        <translation>Non associé</translation>
    </message>
    <message>
        <source>Linked</source>
        <translation>Associé</translation>
    </message>
    <message>
        <source>Linked: %1</source>
        <translation>Associé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Link…</source>
        <translation>Associer…</translation>
    </message>
    <message>
        <source>Link a %1 account in the settings window</source>
        <translation>Associer un compte %1 dans la fenêtre des paramètres</translation>
    </message>
    <message>
        <source>Link %1</source>
        <translation>Associer %1</translation>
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
        <translation>Rechercher / Parcourir la destination&#xa0;:</translation>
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
        <translation>Dossier&#xa0;:</translation>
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
        <source>You&apos;ve already opened this application!</source>
        <translation>Cette application est déjà ouverte&#xa0;!</translation>
    </message>
    <message>
        <source>The file path is too long to be handed to the running program:
%1</source>
        <translation>Le chemin du fichier est trop long pour être transmis au programme en cours d’exécution&#xa0;:
%1</translation>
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
    <message>
        <source>Add the chapters to the description</source>
        <translation>Ajouter les chapitres à la description</translation>
    </message>
</context>
<context>
    <name>UiYouTubeUploadItem</name>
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
        <source>Preparing upload file: %1</source>
        <translation>Préparation de l’envoi du fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Uploading file: %1</source>
        <translation>Envoi du fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Transporting file: %1</source>
        <translation>Transfert du fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Add files…</source>
        <translation>Ajouter des fichiers…</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Videos, pictures and recordings</source>
        <translation>Vidéos, images et enregistrements</translation>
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
        <translation>Impossible de lire ce fichier&#xa0;!</translation>
    </message>
    <message>
        <source>Zidadarero is playing!</source>
        <translation>Zidadarero est en cours de lecture&#xa0;!</translation>
    </message>
    <message>
        <source>Please stop playing first</source>
        <translation>Veuillez d’abord arrêter la lecture</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>Impossible d’ouvrir le fichier&#xa0;!</translation>
    </message>
    <message>
        <source>LumoConvert.exe has been called by other application!</source>
        <translation>LumoConvert.exe est déjà utilisé par une autre application&#xa0;!</translation>
    </message>
    <message>
        <source>Loading file, please wait...</source>
        <translation>Chargement du fichier, veuillez patienter…</translation>
    </message>
    <message>
        <source>Error occur when playing file:</source>
        <translation>Erreur lors de la lecture du fichier&#xa0;:</translation>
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
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Enregistré dans %1</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>Impossible d’enregistrer %1</translation>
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
        <translation>volume (Haut, Bas&#xa0;; muet&#xa0;: M)</translation>
    </message>
    <message>
        <source>position</source>
        <translation>position</translation>
    </message>
    <message>
        <source>position (Left, Right: 10 seconds)</source>
        <translation>position (Gauche, Droite&#xa0;: 10 secondes)</translation>
    </message>
    <message>
        <source>video</source>
        <translation>vidéo</translation>
    </message>
    <message>
        <source>file name</source>
        <translation>nom du fichier</translation>
    </message>
    <message>
        <source>elapsed and total time</source>
        <translation>temps écoulé et durée totale</translation>
    </message>
    <message>
        <source>logo</source>
        <translation>logo</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>lecture en cours</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Distant</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>%1 large, %2 small</source>
        <translation>%1 en grand, %2 en petit</translation>
    </message>
    <message>
        <source>%1 beside %2</source>
        <translation>%1 à côté de %2</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ouvrir…</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Only recordings can be played.</source>
        <translation>Seuls les enregistrements peuvent être lus.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a recording (.lumo file).</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un enregistrement (fichier .lumo).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found in %2.</source>
        <translation>«&#xa0;%1&#xa0;» est introuvable dans %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un fichier.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a recording: it does not begin with a recording header.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un enregistrement&#xa0;: il ne commence pas par un en-tête d’enregistrement.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: it cannot be read past byte %2 of %3.</source>
        <translation>«&#xa0;%1&#xa0;» est endommagé&#xa0;: il ne peut pas être lu au-delà de l’octet %2 sur %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read.</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be played.</source>
        <translation>Impossible de lire l’enregistrement «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>%1 large, %2 and %3 small</source>
        <translation>%1 en grand, %2 et %3 en petit</translation>
    </message>
    <message>
        <source>10 seconds back</source>
        <translation>Reculer de 10 secondes</translation>
    </message>
    <message>
        <source>10 seconds on</source>
        <translation>Avancer de 10 secondes</translation>
    </message>
    <message>
        <source>Louder</source>
        <translation>Plus fort</translation>
    </message>
    <message>
        <source>Quieter</source>
        <translation>Moins fort</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Resumed at %1 (Home: from the start)</source>
        <translation>Reprise à %1 (Début&#xa0;: depuis le début)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Plus vite</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Plus lent</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Vitesse normale</translation>
    </message>
    <message>
        <source>Next mark</source>
        <translation>Repère suivant</translation>
    </message>
    <message>
        <source>Previous mark</source>
        <translation>Repère précédent</translation>
    </message>
    <message>
        <source>From the start</source>
        <translation>Depuis le début</translation>
    </message>
    <message>
        <source>Open a recording (%1)</source>
        <translation>Ouvrez un enregistrement (%1)</translation>
    </message>
    <message>
        <source>Recently opened:</source>
        <translation>Ouverts récemment :</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>Image suivante</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>Image précédente</translation>
    </message>
</context>
<context>
    <name>myListView</name>
    <message>
        <source>size:%1MB</source>
        <translation>taille&#xa0;: %1 Mo</translation>
    </message>
</context>
</TS>
