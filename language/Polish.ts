<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CLoadingThread</name>
    <message>
        <source>Loading file,please wait...</source>
        <translation>Wczytywanie pliku, proszę czekać...</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>Nie można otworzyć pliku!</translation>
    </message>
    <message>
        <source>Error file !</source>
        <translation>Błędny plik!</translation>
    </message>
    <message numerus="yes">
        <source>Damaged: %1 bytes skipped</source>
        <translation>
            <numerusform>Uszkodzony: pominięto %1 bajt</numerusform>
            <numerusform>Uszkodzony: pominięto %1 bajty</numerusform>
            <numerusform>Uszkodzony: pominięto %1 bajtów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Chapters</name>
    <message>
        <source>Near camera joined</source>
        <translation>Kamera lokalna dołączyła</translation>
    </message>
    <message>
        <source>Near camera left</source>
        <translation>Kamera lokalna odłączyła się</translation>
    </message>
    <message>
        <source>Far camera joined</source>
        <translation>Kamera zdalna dołączyła</translation>
    </message>
    <message>
        <source>Far camera left</source>
        <translation>Kamera zdalna odłączyła się</translation>
    </message>
    <message>
        <source>Content sharing started</source>
        <translation>Rozpoczęto udostępnianie treści</translation>
    </message>
    <message>
        <source>Content sharing stopped</source>
        <translation>Zakończono udostępnianie treści</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Początek</translation>
    </message>
</context>
<context>
    <name>ConvertAndUpload</name>
    <message>
        <source>Convert &amp; Upload</source>
        <translation>Konwertuj i prześlij</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konwertuj</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Prześlij</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Conversion completed.</source>
        <translation>Konwersja zakończona.</translation>
    </message>
    <message>
        <source>Uploading completed.</source>
        <translation>Przesyłanie zakończone.</translation>
    </message>
    <message>
        <source>Uploading canceled.</source>
        <translation>Przesyłanie anulowane.</translation>
    </message>
    <message>
        <source>Uploading failed.</source>
        <translation>Przesyłanie nie powiodło się.</translation>
    </message>
</context>
<context>
    <name>DestinationCheck</name>
    <message>
        <source>Choose a destination folder for the converted files.</source>
        <translation>Wybierz folder docelowy dla przekonwertowanych plików.</translation>
    </message>
    <message>
        <source>The destination folder %1 does not exist. Choose another folder or create it.</source>
        <translation>Folder docelowy %1 nie istnieje. Wybierz inny folder lub go utwórz.</translation>
    </message>
    <message>
        <source>The destination %1 is a file, not a folder. Choose a folder.</source>
        <translation>Cel %1 jest plikiem, a nie folderem. Wybierz folder.</translation>
    </message>
    <message>
        <source>No files can be created in the destination folder %1: it is read-only or you may not write there. Choose another folder.</source>
        <translation>W folderze docelowym %1 nie można tworzyć plików: jest tylko do odczytu lub nie masz prawa zapisu. Wybierz inny folder.</translation>
    </message>
    <message>
        <source>The destination folder %1 has %2 MB free, but this conversion needs about %3 MB. Free some space or choose another folder.</source>
        <translation>Folder docelowy %1 ma %2 MB wolnego miejsca, a ta konwersja potrzebuje około %3 MB. Zwolnij miejsce lub wybierz inny folder.</translation>
    </message>
    <message>
        <source>The destination folder %1 went away during the conversion; nothing was saved.</source>
        <translation>Folder docelowy %1 zniknął w trakcie konwersji; nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>The destination folder %1 stopped taking files during the conversion; nothing was saved.</source>
        <translation>W trakcie konwersji w folderze docelowym %1 nie można już było tworzyć plików; nic nie zostało zapisane.</translation>
    </message>
</context>
<context>
    <name>IfUploadManager</name>
    <message>
        <source>Zidadarero does not have permission to upload files to your account. Do you want to grant permission to Zidadarero?</source>
        <translation>Zidadarero nie ma uprawnień do przesyłania plików na Twoje konto. Czy chcesz udzielić uprawnień programowi Zidadarero?</translation>
    </message>
    <message>
        <source>Connection time out</source>
        <translation>Przekroczono limit czasu połączenia</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>Błąd sieci!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login Dropbox again!</source>
        <translation>Profil użytkownika jest niespójny. Zaloguj się ponownie do Dropbox!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login Google Drive again!</source>
        <translation>Profil użytkownika jest niespójny. Zaloguj się ponownie do Google Drive!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login YouTube again!</source>
        <translation>Profil użytkownika jest niespójny. Zaloguj się ponownie do YouTube!</translation>
    </message>
    <message>
        <source>%1 refused the upload: the account&apos;s quota is used up. Free some space or try again later.</source>
        <translation>Usługa %1 odrzuciła przesyłanie: limit konta został wyczerpany. Zwolnij miejsce lub spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>%1 refused the upload: too many requests in a short time, even after waiting. Try again later.</source>
        <translation>Usługa %1 odrzuciła przesyłanie: zbyt wiele żądań w krótkim czasie, nawet po odczekaniu. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>This installation of the program has no client credentials for %1, so accounts cannot be linked and nothing can be uploaded there.

For whoever installs the program: register a client with %1 (the README explains how), then set %2 and %3, or %4 and %5 in the credentials file %6.</source>
        <translation>Ta instalacja programu nie ma danych uwierzytelniających klienta dla %1, więc nie można połączyć kont ani niczego tam przesłać.

Dla osoby instalującej program: zarejestruj klienta w %1 (README wyjaśnia jak), a następnie ustaw %2 i %3 lub %4 i %5 w pliku danych uwierzytelniających %6.</translation>
    </message>
    <message>
        <source>%1 sent the request on to another site. It was not followed, so that the account&apos;s authorisation stays with %1.</source>
        <translation>%1 przekierował żądanie do innej witryny. Przekierowanie nie zostało wykonane, aby autoryzacja konta pozostała w %1.</translation>
    </message>
</context>
<context>
    <name>LumoConvert</name>
    <message>
        <source>File information</source>
        <translation>Informacje o pliku</translation>
    </message>
    <message>
        <source>Video stream number:</source>
        <translation>Liczba strumieni wideo:</translation>
    </message>
    <message>
        <source>Video stream type:</source>
        <translation>Typ strumieni wideo:</translation>
    </message>
    <message>
        <source>Conversion Settings</source>
        <translation>Ustawienia konwersji</translation>
    </message>
    <message>
        <source>File Source:</source>
        <translation>Plik źródłowy:</translation>
    </message>
    <message>
        <source>Choose Destination:</source>
        <translation>Wybierz miejsce docelowe:</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Format wyjściowy:</translation>
    </message>
    <message>
        <source>Embed time label</source>
        <translation>Osadź znacznik czasu</translation>
    </message>
    <message>
        <source>Select layouts(If none selected, will be default):</source>
        <translation>Wybierz układy (jeśli nie wybierzesz żadnego, zostanie użyty domyślny):</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Prześlij</translation>
    </message>
    <message>
        <source>Select online services for sharing your items.</source>
        <translation>Wybierz usługi online, w których chcesz udostępnić swoje elementy.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Destination search / Browse Destination:</source>
        <translation>Wyszukaj / Wskaż miejsce docelowe:</translation>
    </message>
    <message>
        <source>Single select!</source>
        <translation>Pojedynczy wybór!</translation>
    </message>
    <message>
        <source>Press Ctrl for multi-select!</source>
        <translation>Przytrzymaj Ctrl, aby zaznaczyć wiele!</translation>
    </message>
    <message>
        <source>Existing file</source>
        <translation>Plik już istnieje</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Should load a lumo file first.</source>
        <translation>Najpierw wczytaj plik Lumo.</translation>
    </message>
    <message>
        <source>There is no more space of disk for conversion!</source>
        <translation>Za mało miejsca na dysku do konwersji!</translation>
    </message>
    <message>
        <source>Parsing file:</source>
        <translation>Analizowanie pliku:</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Upłynęło</translation>
    </message>
    <message>
        <source>Canceling:</source>
        <translation>Anulowanie:</translation>
    </message>
    <message>
        <source>Transcoding file:</source>
        <translation>Transkodowanie pliku:</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Pozostało</translation>
    </message>
    <message>
        <source>Writing file:</source>
        <translation>Zapisywanie pliku:</translation>
    </message>
    <message>
        <source>File Converting Canceled !</source>
        <translation>Konwersja pliku anulowana!</translation>
    </message>
    <message>
        <source>None file to be converted</source>
        <translation>Brak pliku do konwersji</translation>
    </message>
    <message>
        <source>Error file !</source>
        <translation>Błędny plik!</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>Nie można otworzyć pliku!</translation>
    </message>
    <message>
        <source>Fail to convert file!</source>
        <translation>Nie udało się przekonwertować pliku!</translation>
    </message>
    <message>
        <source>Wrong output directory.</source>
        <translation>Nieprawidłowy folder wyjściowy.</translation>
    </message>
    <message>
        <source>Wrong input directory</source>
        <translation>Nieprawidłowy folder wejściowy</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Nieoczekiwany błąd</translation>
    </message>
    <message>
        <source>Can&apos;t open layout.ini!</source>
        <translation>Nie można otworzyć pliku layout.ini!</translation>
    </message>
    <message>
        <source>Can&apos;t open directory of user&apos;s folder!</source>
        <translation>Nie można otworzyć folderu użytkownika!</translation>
    </message>
    <message>
        <source>There is no more space of disk with user&apos;s folder!</source>
        <translation>Za mało miejsca na dysku w folderze użytkownika!</translation>
    </message>
    <message>
        <source>Fail to parse .lumo file!</source>
        <translation>Nie udało się przeanalizować pliku .lumo!</translation>
    </message>
    <message>
        <source>Fail to build .mov file!</source>
        <translation>Nie udało się utworzyć pliku .mov!</translation>
    </message>
    <message>
        <source>Can&apos;t convert file with format H261.</source>
        <translation>Nie można konwertować plików w formacie H.261.</translation>
    </message>
    <message>
        <source>Converting %1, please wait...</source>
        <translation>Konwertowanie %1, proszę czekać...</translation>
    </message>
    <message>
        <source>Do you want to replace the file %1?</source>
        <translation>Czy chcesz zastąpić plik %1?</translation>
    </message>
    <message>
        <source>No local port is free for the conversion&apos;s progress.</source>
        <translation>Brak wolnego portu lokalnego dla postępu konwersji.</translation>
    </message>
    <message>
        <source>Memory limit:</source>
        <translation>Limit pamięci:</translation>
    </message>
    <message>
        <source>Memory the conversion may use. The default is a quarter of this computer&apos;s memory, from 400 MB to 4096 MB.</source>
        <translation>Pamięć, której może użyć konwersja. Domyślnie jedna czwarta pamięci tego komputera, od 400 MB do 4096 MB.</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Lokalny</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Zdalny</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Treść</translation>
    </message>
    <message>
        <source>The output file %1 cannot be created.</source>
        <translation>Nie można utworzyć pliku wyjściowego %1.</translation>
    </message>
    <message>
        <source>M4A (sound only)</source>
        <translation>M4A (tylko dźwięk)</translation>
    </message>
    <message>
        <source>WAV (sound only)</source>
        <translation>WAV (tylko dźwięk)</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Zakres:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>start</source>
        <translation>początek</translation>
    </message>
    <message>
        <source>end</source>
        <translation>koniec</translation>
    </message>
    <message>
        <source>Seconds, or [h:]mm:ss; empty: the whole recording</source>
        <translation>Sekundy lub [g:]mm:ss; puste: całe nagranie</translation>
    </message>
    <message>
        <source>Player position</source>
        <translation>Pozycja odtwarzacza</translation>
    </message>
    <message>
        <source>From where the player is in this recording</source>
        <translation>Od miejsca, w którym odtwarzacz jest w tym nagraniu</translation>
    </message>
    <message>
        <source>The player is not playing this recording.</source>
        <translation>Odtwarzacz nie odtwarza tego nagrania.</translation>
    </message>
    <message>
        <source>%1 is not a time: write seconds, or [h:]mm:ss.</source>
        <translation>%1 nie jest czasem: wpisz sekundy lub [g:]mm:ss.</translation>
    </message>
    <message>
        <source>The range must start before it ends, within the recording (%1).</source>
        <translation>Zakres musi zaczynać się przed końcem i mieścić w nagraniu (%1).</translation>
    </message>
    <message>
        <source>The range lies outside the recording.</source>
        <translation>Zakres leży poza nagraniem.</translation>
    </message>
    <message>
        <source>Converting %1 (%2 of %3), please wait...</source>
        <translation>Konwertowanie %1 (%2 z %3), proszę czekać...</translation>
    </message>
    <message>
        <source>%1 recordings</source>
        <translation>Nagrania: %1</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>oczekuje</translation>
    </message>
    <message>
        <source>converting</source>
        <translation>konwertowanie</translation>
    </message>
    <message>
        <source>done</source>
        <translation>gotowe</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>niepowodzenie</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>anulowano</translation>
    </message>
</context>
<context>
    <name>LumoConvert_thread</name>
    <message>
        <source>Can&apos;t start the converter.</source>
        <translation>Nie można uruchomić konwertera.</translation>
    </message>
    <message>
        <source>None file to be converted</source>
        <translation>Brak pliku do konwersji</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>The username or password is incorrect</source>
        <translation>Nazwa użytkownika lub hasło są nieprawidłowe</translation>
    </message>
    <message>
        <source>LumoConvert.exe has been called by other application!</source>
        <translation>LumoConvert.exe jest już używany przez inną aplikację!</translation>
    </message>
    <message>
        <source>No files to upload!</source>
        <translation>Brak plików do przesłania!</translation>
    </message>
    <message>
        <source>Should select effective services!</source>
        <translation>Wybierz prawidłowe usługi!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Łączenie</translation>
    </message>
    <message>
        <source>Request token...</source>
        <translation>Żądanie tokenu...</translation>
    </message>
    <message>
        <source>Request token Failed!</source>
        <translation>Żądanie tokenu nie powiodło się!</translation>
    </message>
    <message>
        <source>Request token Complete!</source>
        <translation>Żądanie tokenu zakończone!</translation>
    </message>
</context>
<context>
    <name>RecordingMarks</name>
    <message>
        <source>Content shared at %1</source>
        <translation>Udostępnianie treści od %1</translation>
    </message>
    <message>
        <source>Content stopped at %1</source>
        <translation>Koniec udostępniania treści o %1</translation>
    </message>
    <message>
        <source>Far camera at %1</source>
        <translation>Kamera zdalna od %1</translation>
    </message>
    <message>
        <source>Far camera left at %1</source>
        <translation>Kamera zdalna odeszła o %1</translation>
    </message>
    <message>
        <source>Near camera at %1</source>
        <translation>Kamera lokalna od %1</translation>
    </message>
    <message>
        <source>Near camera left at %1</source>
        <translation>Kamera lokalna odeszła o %1</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Znaczniki</translation>
    </message>
</context>
<context>
    <name>ResultMessage</name>
    <message>
        <source>%1 files in %2</source>
        <translation>Pliki: %1, w folderze %2</translation>
    </message>
    <message>
        <source>The recording is damaged: %1 bytes could not be read and were skipped.</source>
        <translation>Nagranie jest uszkodzone: nie udało się odczytać %1 bajtów i zostały pominięte.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
</context>
<context>
    <name>ServiceRow</name>
    <message>
        <source>Not linked</source>
        <translation>Niepołączone</translation>
    </message>
    <message>
        <source>Linked</source>
        <translation>Połączone</translation>
    </message>
    <message>
        <source>Linked: %1</source>
        <translation>Połączone: %1</translation>
    </message>
    <message>
        <source>Link…</source>
        <translation>Połącz…</translation>
    </message>
    <message>
        <source>Link a %1 account in the settings window</source>
        <translation>Połącz konto %1 w oknie ustawień</translation>
    </message>
    <message>
        <source>Link %1</source>
        <translation>Połącz %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Setting</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Image Setting</source>
        <translation>Ustawienia obrazu</translation>
    </message>
    <message>
        <source>Upload Setting</source>
        <translation>Ustawienia przesyłania</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>Version %1

%2</source>
        <translation>Wersja %1

%2</translation>
    </message>
</context>
<context>
    <name>SettingsImage</name>
    <message>
        <source>Default file location</source>
        <translation>Domyślna lokalizacja plików</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>Format pliku</translation>
    </message>
    <message>
        <source>Bitmaps(*.bmp)</source>
        <translation>Mapy bitowe (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG Image Files(*.jpg)</source>
        <translation>Obrazy JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>Portable Network Graphics(*.png)</source>
        <translation>Obrazy PNG (*.png)</translation>
    </message>
    <message>
        <source>Destination search / Browse Destination:</source>
        <translation>Wyszukaj / Wskaż miejsce docelowe:</translation>
    </message>
</context>
<context>
    <name>SettingsUpload</name>
    <message>
        <source>Activate</source>
        <translation>Aktywuj</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Odłącz</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Połącz</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>The file path is too long to be handed to the running program:
%1</source>
        <translation>Ścieżka pliku jest zbyt długa, aby przekazać ją do uruchomionego programu:
%1</translation>
    </message>
    <message>
        <source>You&apos;ve already opened this application!</source>
        <translation>Aplikacja jest już otwarta!</translation>
    </message>
</context>
<context>
    <name>UiProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Convert Files</source>
        <translation>Konwertuj pliki</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Konwertowanie</translation>
    </message>
    <message>
        <source>Upload Files</source>
        <translation>Prześlij pliki</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Przesyłanie...</translation>
    </message>
</context>
<context>
    <name>UiYouTubeUpload</name>
    <message>
        <source>Upload to YouTube</source>
        <translation>Prześlij do YouTube</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Słowo kluczowe</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Widoczność</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Publiczny</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Prywatny</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Add the chapters to the description</source>
        <translation>Dodaj rozdziały do opisu</translation>
    </message>
</context>
<context>
    <name>UiYouTubeUploadItem</name>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Słowo kluczowe</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Widoczność</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Publiczny</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Prywatny</translation>
    </message>
</context>
<context>
    <name>UploadManage</name>
    <message>
        <source>Upload</source>
        <translation>Prześlij</translation>
    </message>
    <message>
        <source>Select online services for sharing your items.</source>
        <translation>Wybierz usługi online, w których chcesz udostępnić swoje elementy.</translation>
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
        <translation>Dodaj elementy, przeciągając je do tego pola</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Support Service</source>
        <translation>Obsługiwana usługa</translation>
    </message>
    <message>
        <source>to YouTube</source>
        <translation>do YouTube</translation>
    </message>
    <message>
        <source>to Dropbox</source>
        <translation>do Dropbox</translation>
    </message>
    <message>
        <source>to Google Drive</source>
        <translation>do Google Drive</translation>
    </message>
    <message>
        <source>Preparing upload process.</source>
        <translation>Przygotowywanie przesyłania.</translation>
    </message>
    <message>
        <source>Preparing upload file: %1</source>
        <translation>Przygotowywanie przesyłania pliku: %1</translation>
    </message>
    <message>
        <source>Uploading file: %1</source>
        <translation>Przesyłanie pliku: %1</translation>
    </message>
    <message>
        <source>Transporting file: %1</source>
        <translation>Przenoszenie pliku: %1</translation>
    </message>
    <message>
        <source>Add files…</source>
        <translation>Dodaj pliki…</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Dodaj pliki</translation>
    </message>
    <message>
        <source>Videos, pictures and recordings</source>
        <translation>Filmy, obrazy i nagrania</translation>
    </message>
</context>
<context>
    <name>dazidaz_player</name>
    <message>
        <source>Start Recording</source>
        <translation>Rozpocznij nagrywanie</translation>
    </message>
    <message>
        <source>Start Export</source>
        <translation>Rozpocznij eksport</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Lumo files (*.lumo)</source>
        <translation>Pliki Lumo (*.lumo)</translation>
    </message>
    <message>
        <source>Should load a lumo file first.</source>
        <translation>Najpierw wczytaj plik Lumo.</translation>
    </message>
    <message>
        <source>Failed to play this file!</source>
        <translation>Nie można odtworzyć tego pliku!</translation>
    </message>
    <message>
        <source>Zidadarero is playing!</source>
        <translation>Zidadarero odtwarza!</translation>
    </message>
    <message>
        <source>Please stop playing first</source>
        <translation>Najpierw zatrzymaj odtwarzanie</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>Nie można otworzyć pliku!</translation>
    </message>
    <message>
        <source>LumoConvert.exe has been called by other application!</source>
        <translation>LumoConvert.exe jest już używany przez inną aplikację!</translation>
    </message>
    <message>
        <source>Loading file, please wait...</source>
        <translation>Wczytywanie pliku, proszę czekać...</translation>
    </message>
    <message>
        <source>Error occur when playing file:</source>
        <translation>Błąd podczas odtwarzania pliku:</translation>
    </message>
    <message>
        <source>open file</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>backward</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>Naprzód</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>ScreenShot</source>
        <translation>Zrzut ekranu</translation>
    </message>
    <message>
        <source>change layout</source>
        <translation>Zmień układ</translation>
    </message>
    <message>
        <source>Convert &amp; Upload</source>
        <translation>Konwertuj i prześlij</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Zapisano w %1</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>Nie można zapisać %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>głośność</translation>
    </message>
    <message>
        <source>volume (Up, Down; mute: M)</source>
        <translation>głośność (W górę, W dół; wycisz: M)</translation>
    </message>
    <message>
        <source>position</source>
        <translation>pozycja</translation>
    </message>
    <message>
        <source>position (Left, Right: 10 seconds)</source>
        <translation>pozycja (W lewo, W prawo: 10 sekund)</translation>
    </message>
    <message>
        <source>video</source>
        <translation>wideo</translation>
    </message>
    <message>
        <source>file name</source>
        <translation>nazwa pliku</translation>
    </message>
    <message>
        <source>elapsed and total time</source>
        <translation>czas odtwarzania i całkowity</translation>
    </message>
    <message>
        <source>logo</source>
        <translation>logo</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>wczytywanie</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Lokalny</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Zdalny</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Treść</translation>
    </message>
    <message>
        <source>%1 large, %2 small</source>
        <translation>%1 duży, %2 mały</translation>
    </message>
    <message>
        <source>%1 beside %2</source>
        <translation>%1 obok %2</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Otwórz...</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Ostatnie pliki</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Układ</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Zrzut klatki</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Only recordings can be played.</source>
        <translation>Można odtwarzać tylko nagrania.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a recording (.lumo file).</source>
        <translation>„%1” nie jest nagraniem (plikiem .lumo).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found in %2.</source>
        <translation>Nie znaleziono „%1” w %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file.</source>
        <translation>„%1” nie jest plikiem.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <translation>Nie można odczytać „%1”: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a recording: it does not begin with a recording header.</source>
        <translation>„%1” nie jest nagraniem: nie zaczyna się od nagłówka nagrania.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: it cannot be read past byte %2 of %3.</source>
        <translation>„%1” jest uszkodzony: nie można go odczytać poza bajtem %2 z %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read.</source>
        <translation>Nie można odczytać „%1”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be played.</source>
        <translation>Nie udało się odtworzyć „%1”.</translation>
    </message>
    <message>
        <source>10 seconds back</source>
        <translation>10 sekund wstecz</translation>
    </message>
    <message>
        <source>10 seconds on</source>
        <translation>10 sekund do przodu</translation>
    </message>
    <message>
        <source>Louder</source>
        <translation>Głośniej</translation>
    </message>
    <message>
        <source>Quieter</source>
        <translation>Ciszej</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Opuść pełny ekran</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>%1 large, %2 and %3 small</source>
        <translation>%1 duży, %2 i %3 małe</translation>
    </message>
    <message>
        <source>Resumed at %1 (Home: from the start)</source>
        <translation>Wznowiono od %1 (Home: od początku)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Szybciej</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Wolniej</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Normalna prędkość</translation>
    </message>
    <message>
        <source>Next mark</source>
        <translation>Następny znacznik</translation>
    </message>
    <message>
        <source>Previous mark</source>
        <translation>Poprzedni znacznik</translation>
    </message>
    <message>
        <source>From the start</source>
        <translation>Od początku</translation>
    </message>
    <message>
        <source>Open a recording (%1)</source>
        <translation>Otwórz nagranie (%1)</translation>
    </message>
    <message>
        <source>Recently opened:</source>
        <translation>Ostatnio otwierane:</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>Następna klatka</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>Poprzednia klatka</translation>
    </message>
</context>
<context>
    <name>myListView</name>
    <message>
        <source>size:%1MB</source>
        <translation>rozmiar: %1 MB</translation>
    </message>
</context>
</TS>
