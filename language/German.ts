<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CLoadingThread</name>
    <message>
        <source>Loading file,please wait...</source>
        <translation>Datei wird geladen, bitte warten …</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>Die Datei kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>Error file !</source>
        <translation>Fehlerhafte Datei!</translation>
    </message>
    <message numerus="yes">
        <source>Damaged: %1 bytes skipped</source>
        <translation>
            <numerusform>Beschädigt: %1 Byte übersprungen</numerusform>
            <numerusform>Beschädigt: %1 Byte übersprungen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Chapters</name>
    <message>
        <source>Near camera joined</source>
        <translation>Lokale Kamera hinzugekommen</translation>
    </message>
    <message>
        <source>Near camera left</source>
        <translation>Lokale Kamera gegangen</translation>
    </message>
    <message>
        <source>Far camera joined</source>
        <translation>Kamera der Gegenseite hinzugekommen</translation>
    </message>
    <message>
        <source>Far camera left</source>
        <translation>Kamera der Gegenseite gegangen</translation>
    </message>
    <message>
        <source>Content sharing started</source>
        <translation>Inhaltsfreigabe gestartet</translation>
    </message>
    <message>
        <source>Content sharing stopped</source>
        <translation>Inhaltsfreigabe beendet</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Anfang</translation>
    </message>
</context>
<context>
    <name>ConvertAndUpload</name>
    <message>
        <source>Convert &amp; Upload</source>
        <translation>Konvertieren &amp; Hochladen</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konvertieren</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Conversion completed.</source>
        <translation>Konvertierung abgeschlossen.</translation>
    </message>
    <message>
        <source>Uploading completed.</source>
        <translation>Hochladen abgeschlossen.</translation>
    </message>
    <message>
        <source>Uploading canceled.</source>
        <translation>Hochladen abgebrochen.</translation>
    </message>
    <message>
        <source>Uploading failed.</source>
        <translation>Hochladen fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>DestinationCheck</name>
    <message>
        <source>Choose a destination folder for the converted files.</source>
        <translation>Wählen Sie einen Zielordner für die umgewandelten Dateien.</translation>
    </message>
    <message>
        <source>The destination folder %1 does not exist. Choose another folder or create it.</source>
        <translation>Der Zielordner %1 existiert nicht. Wählen Sie einen anderen Ordner oder legen Sie ihn an.</translation>
    </message>
    <message>
        <source>The destination %1 is a file, not a folder. Choose a folder.</source>
        <translation>Das Ziel %1 ist eine Datei, kein Ordner. Wählen Sie einen Ordner.</translation>
    </message>
    <message>
        <source>No files can be created in the destination folder %1: it is read-only or you may not write there. Choose another folder.</source>
        <translation>Im Zielordner %1 können keine Dateien angelegt werden: Er ist schreibgeschützt, oder Sie dürfen dort nicht schreiben. Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>The destination folder %1 has %2 MB free, but this conversion needs about %3 MB. Free some space or choose another folder.</source>
        <translation>Im Zielordner %1 sind %2 MB frei, diese Umwandlung braucht aber etwa %3 MB. Schaffen Sie Platz oder wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>The destination folder %1 went away during the conversion; nothing was saved.</source>
        <translation>Der Zielordner %1 ist während der Umwandlung verschwunden; nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>The destination folder %1 stopped taking files during the conversion; nothing was saved.</source>
        <translation>Im Zielordner %1 konnten während der Umwandlung keine Dateien mehr angelegt werden; nichts wurde gespeichert.</translation>
    </message>
</context>
<context>
    <name>IfUploadManager</name>
    <message>
        <source>Zidadarero does not have permission to upload files to your account. Do you want to grant permission to Zidadarero?</source>
        <translation>Zidadarero hat keine Berechtigung, Dateien in Ihr Konto hochzuladen. Möchten Sie Zidadarero die Berechtigung erteilen?</translation>
    </message>
    <message>
        <source>Connection time out</source>
        <translation>Zeitüberschreitung der Verbindung</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>Netzwerkfehler!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login Dropbox again!</source>
        <translation>Das Benutzerprofil ist inkonsistent. Bitte melden Sie sich erneut bei Dropbox an!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login Google Drive again!</source>
        <translation>Das Benutzerprofil ist inkonsistent. Bitte melden Sie sich erneut bei Google Drive an!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login YouTube again!</source>
        <translation>Das Benutzerprofil ist inkonsistent. Bitte melden Sie sich erneut bei YouTube an!</translation>
    </message>
    <message>
        <source>%1 refused the upload: the account&apos;s quota is used up. Free some space or try again later.</source>
        <translation>%1 hat den Upload abgelehnt: Das Kontingent des Kontos ist aufgebraucht. Geben Sie Speicherplatz frei oder versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>%1 refused the upload: too many requests in a short time, even after waiting. Try again later.</source>
        <translation>%1 hat den Upload abgelehnt: zu viele Anfragen in kurzer Zeit, auch nach dem Warten. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>This installation of the program has no client credentials for %1, so accounts cannot be linked and nothing can be uploaded there.

For whoever installs the program: register a client with %1 (the README explains how), then set %2 and %3, or %4 and %5 in the credentials file %6.</source>
        <translation>Diese Installation des Programms hat keine Client-Zugangsdaten für %1, daher können keine Konten verknüpft und nichts dorthin hochgeladen werden.

Für die Person, die das Programm installiert: Registrieren Sie einen Client bei %1 (die README erklärt, wie), und setzen Sie dann %2 und %3 oder %4 und %5 in der Zugangsdatendatei %6.</translation>
    </message>
    <message>
        <source>%1 sent the request on to another site. It was not followed, so that the account&apos;s authorisation stays with %1.</source>
        <translation>%1 hat die Anfrage an eine andere Website weitergeleitet. Der Weiterleitung wurde nicht gefolgt, damit die Berechtigung des Kontos bei %1 bleibt.</translation>
    </message>
</context>
<context>
    <name>LumoConvert</name>
    <message>
        <source>File information</source>
        <translation>Dateiinformationen</translation>
    </message>
    <message>
        <source>Video stream number:</source>
        <translation>Anzahl der Videostreams:</translation>
    </message>
    <message>
        <source>Video stream type:</source>
        <translation>Art der Videostreams:</translation>
    </message>
    <message>
        <source>Conversion Settings</source>
        <translation>Konvertierungseinstellungen</translation>
    </message>
    <message>
        <source>File Source:</source>
        <translation>Quelldatei:</translation>
    </message>
    <message>
        <source>Choose Destination:</source>
        <translation>Ziel wählen:</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Ausgabeformat:</translation>
    </message>
    <message>
        <source>Embed time label</source>
        <translation>Zeitstempel einblenden</translation>
    </message>
    <message>
        <source>Select layouts(If none selected, will be default):</source>
        <translation>Layouts auswählen (ohne Auswahl wird das Standardlayout verwendet):</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>Select online services for sharing your items.</source>
        <translation>Wählen Sie Online-Dienste aus, um Ihre Elemente zu teilen.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Destination search / Browse Destination:</source>
        <translation>Ziel suchen / Ziel auswählen:</translation>
    </message>
    <message>
        <source>Single select!</source>
        <translation>Einfachauswahl!</translation>
    </message>
    <message>
        <source>Press Ctrl for multi-select!</source>
        <translation>Für Mehrfachauswahl Strg gedrückt halten!</translation>
    </message>
    <message>
        <source>Existing file</source>
        <translation>Datei vorhanden</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Should load a lumo file first.</source>
        <translation>Bitte laden Sie zuerst eine Lumo-Datei.</translation>
    </message>
    <message>
        <source>There is no more space of disk for conversion!</source>
        <translation>Für die Konvertierung ist nicht genügend Speicherplatz vorhanden!</translation>
    </message>
    <message>
        <source>Parsing file:</source>
        <translation>Datei wird analysiert:</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Verstrichene Zeit</translation>
    </message>
    <message>
        <source>Canceling:</source>
        <translation>Wird abgebrochen:</translation>
    </message>
    <message>
        <source>Transcoding file:</source>
        <translation>Datei wird umgewandelt:</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Verbleibende Zeit</translation>
    </message>
    <message>
        <source>Writing file:</source>
        <translation>Datei wird geschrieben:</translation>
    </message>
    <message>
        <source>File Converting Canceled !</source>
        <translation>Konvertierung abgebrochen!</translation>
    </message>
    <message>
        <source>None file to be converted</source>
        <translation>Keine Datei zum Konvertieren</translation>
    </message>
    <message>
        <source>Error file !</source>
        <translation>Fehlerhafte Datei!</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>Die Datei kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>Fail to convert file!</source>
        <translation>Die Datei konnte nicht konvertiert werden!</translation>
    </message>
    <message>
        <source>Wrong output directory.</source>
        <translation>Falsches Ausgabeverzeichnis.</translation>
    </message>
    <message>
        <source>Wrong input directory</source>
        <translation>Falsches Eingabeverzeichnis</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
    <message>
        <source>Can&apos;t open layout.ini!</source>
        <translation>layout.ini kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>Can&apos;t open directory of user&apos;s folder!</source>
        <translation>Der Ordner des Benutzers kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>There is no more space of disk with user&apos;s folder!</source>
        <translation>Im Ordner des Benutzers ist nicht genügend Speicherplatz vorhanden!</translation>
    </message>
    <message>
        <source>Fail to parse .lumo file!</source>
        <translation>Die .lumo-Datei konnte nicht analysiert werden!</translation>
    </message>
    <message>
        <source>Fail to build .mov file!</source>
        <translation>Die .mov-Datei konnte nicht erstellt werden!</translation>
    </message>
    <message>
        <source>Can&apos;t convert file with format H261.</source>
        <translation>Dateien im Format H.261 können nicht konvertiert werden.</translation>
    </message>
    <message>
        <source>Converting %1, please wait...</source>
        <translation>%1 wird konvertiert, bitte warten …</translation>
    </message>
    <message>
        <source>Do you want to replace the file %1?</source>
        <translation>Möchten Sie die Datei %1 ersetzen?</translation>
    </message>
    <message>
        <source>No local port is free for the conversion&apos;s progress.</source>
        <translation>Für den Fortschritt der Umwandlung ist kein lokaler Port frei.</translation>
    </message>
    <message>
        <source>Memory limit:</source>
        <translation>Speichergrenze:</translation>
    </message>
    <message>
        <source>Memory the conversion may use. The default is a quarter of this computer&apos;s memory, from 400 MB to 4096 MB.</source>
        <translation>Arbeitsspeicher, den die Konvertierung nutzen darf. Standard ist ein Viertel des Arbeitsspeichers dieses Computers, 400 MB bis 4096 MB.</translation>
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
        <translation>Gegenseite</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>The output file %1 cannot be created.</source>
        <translation>Die Ausgabedatei %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>M4A (sound only)</source>
        <translation>M4A (nur Ton)</translation>
    </message>
    <message>
        <source>WAV (sound only)</source>
        <translation>WAV (nur Ton)</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Bereich:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>end</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Seconds, or [h:]mm:ss; empty: the whole recording</source>
        <translation>Sekunden oder [h:]mm:ss; leer: die ganze Aufnahme</translation>
    </message>
    <message>
        <source>Player position</source>
        <translation>Position im Player</translation>
    </message>
    <message>
        <source>From where the player is in this recording</source>
        <translation>Ab der Stelle, an der der Player in dieser Aufnahme steht</translation>
    </message>
    <message>
        <source>The player is not playing this recording.</source>
        <translation>Der Player spielt diese Aufnahme nicht ab.</translation>
    </message>
    <message>
        <source>%1 is not a time: write seconds, or [h:]mm:ss.</source>
        <translation>%1 ist keine Zeitangabe: Sekunden oder [h:]mm:ss eingeben.</translation>
    </message>
    <message>
        <source>The range must start before it ends, within the recording (%1).</source>
        <translation>Der Bereich muss vor seinem Ende beginnen und innerhalb der Aufnahme liegen (%1).</translation>
    </message>
    <message>
        <source>The range lies outside the recording.</source>
        <translation>Der Bereich liegt außerhalb der Aufnahme.</translation>
    </message>
    <message>
        <source>Converting %1 (%2 of %3), please wait...</source>
        <translation>%1 wird konvertiert (%2 von %3), bitte warten …</translation>
    </message>
    <message>
        <source>%1 recordings</source>
        <translation>%1 Aufnahmen</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>wartet</translation>
    </message>
    <message>
        <source>converting</source>
        <translation>wird konvertiert</translation>
    </message>
    <message>
        <source>done</source>
        <translation>fertig</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
</context>
<context>
    <name>LumoConvert_thread</name>
    <message>
        <source>Can&apos;t start the converter.</source>
        <translation>Der Konverter kann nicht gestartet werden.</translation>
    </message>
    <message>
        <source>None file to be converted</source>
        <translation>Keine Datei zum Konvertieren</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>The username or password is incorrect</source>
        <translation>Benutzername oder Passwort ist falsch</translation>
    </message>
    <message>
        <source>LumoConvert.exe has been called by other application!</source>
        <translation>LumoConvert.exe wird bereits von einer anderen Anwendung verwendet!</translation>
    </message>
    <message>
        <source>No files to upload!</source>
        <translation>Keine Dateien zum Hochladen!</translation>
    </message>
    <message>
        <source>Should select effective services!</source>
        <translation>Bitte wählen Sie gültige Dienste aus!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Verbindung wird hergestellt</translation>
    </message>
    <message>
        <source>Request token...</source>
        <translation>Token wird angefordert …</translation>
    </message>
    <message>
        <source>Request token Failed!</source>
        <translation>Token-Anforderung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Request token Complete!</source>
        <translation>Token-Anforderung abgeschlossen!</translation>
    </message>
</context>
<context>
    <name>RecordingMarks</name>
    <message>
        <source>Content shared at %1</source>
        <translation>Inhalt geteilt bei %1</translation>
    </message>
    <message>
        <source>Content stopped at %1</source>
        <translation>Inhalt beendet bei %1</translation>
    </message>
    <message>
        <source>Far camera at %1</source>
        <translation>Gegenstelle-Kamera bei %1</translation>
    </message>
    <message>
        <source>Far camera left at %1</source>
        <translation>Gegenstelle-Kamera weg bei %1</translation>
    </message>
    <message>
        <source>Near camera at %1</source>
        <translation>Eigene Kamera bei %1</translation>
    </message>
    <message>
        <source>Near camera left at %1</source>
        <translation>Eigene Kamera weg bei %1</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Marken</translation>
    </message>
</context>
<context>
    <name>ResultMessage</name>
    <message>
        <source>%1 files in %2</source>
        <translation>%1 Dateien in %2</translation>
    </message>
    <message>
        <source>The recording is damaged: %1 bytes could not be read and were skipped.</source>
        <translation>Die Aufzeichnung ist beschädigt: %1 Bytes konnten nicht gelesen werden und wurden übersprungen.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
</context>
<context>
    <name>ServiceRow</name>
    <message>
        <source>Not linked</source>
        <translation>Nicht verknüpft</translation>
    </message>
    <message>
        <source>Linked</source>
        <translation>Verknüpft</translation>
    </message>
    <message>
        <source>Linked: %1</source>
        <translation>Verknüpft: %1</translation>
    </message>
    <message>
        <source>Link…</source>
        <translation>Verknüpfen…</translation>
    </message>
    <message>
        <source>Link a %1 account in the settings window</source>
        <translation>Ein %1-Konto im Einstellungsfenster verknüpfen</translation>
    </message>
    <message>
        <source>Link %1</source>
        <translation>%1 verknüpfen</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Setting</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Image Setting</source>
        <translation>Bildeinstellungen</translation>
    </message>
    <message>
        <source>Upload Setting</source>
        <translation>Upload-Einstellungen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Standardspeicherort</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>Dateiformat</translation>
    </message>
    <message>
        <source>Bitmaps(*.bmp)</source>
        <translation>Bitmaps (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG Image Files(*.jpg)</source>
        <translation>JPEG-Bilddateien (*.jpg)</translation>
    </message>
    <message>
        <source>Portable Network Graphics(*.png)</source>
        <translation>Portable Network Graphics (*.png)</translation>
    </message>
    <message>
        <source>Destination search / Browse Destination:</source>
        <translation>Ziel suchen / Ziel auswählen:</translation>
    </message>
</context>
<context>
    <name>SettingsUpload</name>
    <message>
        <source>Activate</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Verknüpfen</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The file path is too long to be handed to the running program:
%1</source>
        <translation>Der Dateipfad ist zu lang, um ihn an das laufende Programm zu übergeben:
%1</translation>
    </message>
    <message>
        <source>You&apos;ve already opened this application!</source>
        <translation>Diese Anwendung ist bereits geöffnet!</translation>
    </message>
</context>
<context>
    <name>UiProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Convert Files</source>
        <translation>Dateien konvertieren</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Konvertierung läuft</translation>
    </message>
    <message>
        <source>Upload Files</source>
        <translation>Dateien hochladen</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Wird hochgeladen …</translation>
    </message>
</context>
<context>
    <name>UiYouTubeUpload</name>
    <message>
        <source>Upload to YouTube</source>
        <translation>Auf YouTube hochladen</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Schlüsselwort</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Sichtbarkeit</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Öffentlich</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add the chapters to the description</source>
        <translation>Kapitel zur Beschreibung hinzufügen</translation>
    </message>
</context>
<context>
    <name>UiYouTubeUploadItem</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Schlüsselwort</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Sichtbarkeit</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Öffentlich</translation>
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
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>Select online services for sharing your items.</source>
        <translation>Wählen Sie Online-Dienste aus, um Ihre Elemente zu teilen.</translation>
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
        <translation>Elemente zum Hinzufügen in dieses Feld ziehen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Support Service</source>
        <translation>Unterstützter Dienst</translation>
    </message>
    <message>
        <source>to YouTube</source>
        <translation>auf YouTube</translation>
    </message>
    <message>
        <source>to Dropbox</source>
        <translation>auf Dropbox</translation>
    </message>
    <message>
        <source>to Google Drive</source>
        <translation>auf Google Drive</translation>
    </message>
    <message>
        <source>Preparing upload process.</source>
        <translation>Upload wird vorbereitet.</translation>
    </message>
    <message>
        <source>Preparing upload file: %1</source>
        <translation>Upload wird vorbereitet für Datei: %1</translation>
    </message>
    <message>
        <source>Uploading file: %1</source>
        <translation>Datei wird hochgeladen: %1</translation>
    </message>
    <message>
        <source>Transporting file: %1</source>
        <translation>Datei wird übertragen: %1</translation>
    </message>
    <message>
        <source>Add files…</source>
        <translation>Dateien hinzufügen…</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Videos, pictures and recordings</source>
        <translation>Videos, Bilder und Aufzeichnungen</translation>
    </message>
</context>
<context>
    <name>dazidaz_player</name>
    <message>
        <source>Start Recording</source>
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <source>Start Export</source>
        <translation>Export starten</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Lumo files (*.lumo)</source>
        <translation>Lumo-Dateien (*.lumo)</translation>
    </message>
    <message>
        <source>Should load a lumo file first.</source>
        <translation>Bitte laden Sie zuerst eine Lumo-Datei.</translation>
    </message>
    <message>
        <source>Failed to play this file!</source>
        <translation>Diese Datei kann nicht wiedergegeben werden!</translation>
    </message>
    <message>
        <source>Zidadarero is playing!</source>
        <translation>Zidadarero spielt gerade ab!</translation>
    </message>
    <message>
        <source>Please stop playing first</source>
        <translation>Bitte beenden Sie zuerst die Wiedergabe</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>Die Datei kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>LumoConvert.exe has been called by other application!</source>
        <translation>LumoConvert.exe wird bereits von einer anderen Anwendung verwendet!</translation>
    </message>
    <message>
        <source>Loading file, please wait...</source>
        <translation>Datei wird geladen, bitte warten …</translation>
    </message>
    <message>
        <source>Error occur when playing file:</source>
        <translation>Fehler bei der Wiedergabe der Datei:</translation>
    </message>
    <message>
        <source>open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>backward</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>play</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>ScreenShot</source>
        <translation>Schnappschuss</translation>
    </message>
    <message>
        <source>change layout</source>
        <translation>Layout wechseln</translation>
    </message>
    <message>
        <source>Convert &amp; Upload</source>
        <translation>Konvertieren &amp; Hochladen</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Gespeichert unter %1</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>%1 konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>volume (Up, Down; mute: M)</source>
        <translation>Lautstärke (Auf, Ab; stumm: M)</translation>
    </message>
    <message>
        <source>position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>position (Left, Right: 10 seconds)</source>
        <translation>Position (Links, Rechts: 10 Sekunden)</translation>
    </message>
    <message>
        <source>video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>file name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>elapsed and total time</source>
        <translation>Verstrichene und gesamte Zeit</translation>
    </message>
    <message>
        <source>logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>Wird gelesen</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Lokal</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Gegenseite</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>%1 large, %2 small</source>
        <translation>%1 groß, %2 klein</translation>
    </message>
    <message>
        <source>%1 beside %2</source>
        <translation>%1 neben %2</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen …</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Zuletzt geöffnete Dateien</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Schnappschuss</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Only recordings can be played.</source>
        <translation>Nur Aufzeichnungen können wiedergegeben werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a recording (.lumo file).</source>
        <translation>„%1“ ist keine Aufzeichnung (.lumo-Datei).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found in %2.</source>
        <translation>„%1“ wurde in %2 nicht gefunden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file.</source>
        <translation>„%1“ ist keine Datei.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <translation>„%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a recording: it does not begin with a recording header.</source>
        <translation>„%1“ ist keine Aufzeichnung: Die Datei beginnt nicht mit einem Aufzeichnungskopf.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: it cannot be read past byte %2 of %3.</source>
        <translation>„%1“ ist beschädigt: Die Datei kann nach Byte %2 von %3 nicht weitergelesen werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read.</source>
        <translation>„%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be played.</source>
        <translation>„%1“ konnte nicht wiedergegeben werden.</translation>
    </message>
    <message>
        <source>10 seconds back</source>
        <translation>10 Sekunden zurück</translation>
    </message>
    <message>
        <source>10 seconds on</source>
        <translation>10 Sekunden vor</translation>
    </message>
    <message>
        <source>Louder</source>
        <translation>Lauter</translation>
    </message>
    <message>
        <source>Quieter</source>
        <translation>Leiser</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Vollbild verlassen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>%1 large, %2 and %3 small</source>
        <translation>%1 groß, %2 und %3 klein</translation>
    </message>
    <message>
        <source>Resumed at %1 (Home: from the start)</source>
        <translation>Fortgesetzt bei %1 (Pos1: von vorn)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Schneller</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Langsamer</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Normale Geschwindigkeit</translation>
    </message>
    <message>
        <source>Next mark</source>
        <translation>Nächste Marke</translation>
    </message>
    <message>
        <source>Previous mark</source>
        <translation>Vorige Marke</translation>
    </message>
    <message>
        <source>From the start</source>
        <translation>Von vorn</translation>
    </message>
    <message>
        <source>Open a recording (%1)</source>
        <translation>Eine Aufzeichnung öffnen (%1)</translation>
    </message>
    <message>
        <source>Recently opened:</source>
        <translation>Zuletzt geöffnet:</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>Nächstes Bild</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>Voriges Bild</translation>
    </message>
</context>
<context>
    <name>myListView</name>
    <message>
        <source>size:%1MB</source>
        <translation>Größe: %1 MB</translation>
    </message>
</context>
</TS>
