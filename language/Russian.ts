<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CLoadingThread</name>
    <message>
        <source>Loading file,please wait...</source>
        <translation>Открытие файла, подождите...</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>Не удаётся открыть файл!</translation>
    </message>
    <message>
        <source>Error file !</source>
        <translation>Ошибка в файле!</translation>
    </message>
    <message numerus="yes">
        <source>Damaged: %1 bytes skipped</source>
        <translation>
            <numerusform>Повреждён: пропущен %1 байт</numerusform>
            <numerusform>Повреждён: пропущено %1 байта</numerusform>
            <numerusform>Повреждён: пропущено %1 байт</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Chapters</name>
    <message>
        <source>Near camera joined</source>
        <translation>Локальная камера подключилась</translation>
    </message>
    <message>
        <source>Near camera left</source>
        <translation>Локальная камера отключилась</translation>
    </message>
    <message>
        <source>Far camera joined</source>
        <translation>Удалённая камера подключилась</translation>
    </message>
    <message>
        <source>Far camera left</source>
        <translation>Удалённая камера отключилась</translation>
    </message>
    <message>
        <source>Content sharing started</source>
        <translation>Показ контента начат</translation>
    </message>
    <message>
        <source>Content sharing stopped</source>
        <translation>Показ контента завершён</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
</context>
<context>
    <name>ConvertAndUpload</name>
    <message>
        <source>Convert &amp; Upload</source>
        <translation>Преобразовать и загрузить</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Преобразовать</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Conversion completed.</source>
        <translation>Преобразование завершено.</translation>
    </message>
    <message>
        <source>Uploading completed.</source>
        <translation>Загрузка завершена.</translation>
    </message>
    <message>
        <source>Uploading canceled.</source>
        <translation>Загрузка отменена.</translation>
    </message>
    <message>
        <source>Uploading failed.</source>
        <translation>Не удалось выполнить загрузку.</translation>
    </message>
</context>
<context>
    <name>DestinationCheck</name>
    <message>
        <source>Choose a destination folder for the converted files.</source>
        <translation>Выберите папку назначения для преобразованных файлов.</translation>
    </message>
    <message>
        <source>The destination folder %1 does not exist. Choose another folder or create it.</source>
        <translation>Папка назначения %1 не существует. Выберите другую папку или создайте её.</translation>
    </message>
    <message>
        <source>The destination %1 is a file, not a folder. Choose a folder.</source>
        <translation>Назначение %1 — это файл, а не папка. Выберите папку.</translation>
    </message>
    <message>
        <source>No files can be created in the destination folder %1: it is read-only or you may not write there. Choose another folder.</source>
        <translation>В папке назначения %1 нельзя создавать файлы: она доступна только для чтения или у вас нет права записи. Выберите другую папку.</translation>
    </message>
    <message>
        <source>The destination folder %1 has %2 MB free, but this conversion needs about %3 MB. Free some space or choose another folder.</source>
        <translation>В папке назначения %1 свободно %2 МБ, а для этого преобразования нужно около %3 МБ. Освободите место или выберите другую папку.</translation>
    </message>
    <message>
        <source>The destination folder %1 went away during the conversion; nothing was saved.</source>
        <translation>Папка назначения %1 исчезла во время преобразования; ничего не сохранено.</translation>
    </message>
    <message>
        <source>The destination folder %1 stopped taking files during the conversion; nothing was saved.</source>
        <translation>Во время преобразования в папке назначения %1 стало невозможно создавать файлы; ничего не сохранено.</translation>
    </message>
</context>
<context>
    <name>IfUploadManager</name>
    <message>
        <source>Zidadarero does not have permission to upload files to your account. Do you want to grant permission to Zidadarero?</source>
        <translation>У Zidadarero нет разрешения на загрузку файлов в вашу учётную запись. Предоставить разрешение Zidadarero?</translation>
    </message>
    <message>
        <source>Connection time out</source>
        <translation>Истекло время ожидания подключения</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>Ошибка сети!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login Dropbox again!</source>
        <translation>Профиль пользователя повреждён. Войдите в Dropbox снова!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login Google Drive again!</source>
        <translation>Профиль пользователя повреждён. Войдите в Google Drive снова!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login YouTube again!</source>
        <translation>Профиль пользователя повреждён. Войдите в YouTube снова!</translation>
    </message>
    <message>
        <source>%1 refused the upload: the account&apos;s quota is used up. Free some space or try again later.</source>
        <translation>%1 отклонил загрузку: квота учётной записи исчерпана. Освободите место или повторите попытку позже.</translation>
    </message>
    <message>
        <source>%1 refused the upload: too many requests in a short time, even after waiting. Try again later.</source>
        <translation>%1 отклонил загрузку: слишком много запросов за короткое время, даже после ожидания. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>This installation of the program has no client credentials for %1, so accounts cannot be linked and nothing can be uploaded there.

For whoever installs the program: register a client with %1 (the README explains how), then set %2 and %3, or %4 and %5 in the credentials file %6.</source>
        <translation>В этой установке программы нет учётных данных клиента для %1, поэтому нельзя привязать учётные записи и что-либо туда загрузить.

Для того, кто устанавливает программу: зарегистрируйте клиент в %1 (как — описано в README), затем задайте %2 и %3 или %4 и %5 в файле учётных данных %6.</translation>
    </message>
    <message>
        <source>%1 sent the request on to another site. It was not followed, so that the account&apos;s authorisation stays with %1.</source>
        <translation>%1 перенаправил запрос на другой сайт. Перенаправление не выполнено, чтобы авторизация учётной записи осталась у %1.</translation>
    </message>
</context>
<context>
    <name>LumoConvert</name>
    <message>
        <source>File information</source>
        <translation>Сведения о файле</translation>
    </message>
    <message>
        <source>Video stream number:</source>
        <translation>Число видеопотоков:</translation>
    </message>
    <message>
        <source>Video stream type:</source>
        <translation>Тип видеопотоков:</translation>
    </message>
    <message>
        <source>Conversion Settings</source>
        <translation>Параметры преобразования</translation>
    </message>
    <message>
        <source>File Source:</source>
        <translation>Исходный файл:</translation>
    </message>
    <message>
        <source>Choose Destination:</source>
        <translation>Папка назначения:</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Формат вывода:</translation>
    </message>
    <message>
        <source>Embed time label</source>
        <translation>Встроить метку времени</translation>
    </message>
    <message>
        <source>Select layouts(If none selected, will be default):</source>
        <translation>Выберите макеты (если ничего не выбрано, используется макет по умолчанию):</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Select online services for sharing your items.</source>
        <translation>Выберите онлайн-службы, чтобы поделиться своими файлами.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Destination search / Browse Destination:</source>
        <translation>Поиск / выбор папки назначения:</translation>
    </message>
    <message>
        <source>Single select!</source>
        <translation>Можно выбрать только один!</translation>
    </message>
    <message>
        <source>Press Ctrl for multi-select!</source>
        <translation>Для выбора нескольких удерживайте Ctrl!</translation>
    </message>
    <message>
        <source>Existing file</source>
        <translation>Файл существует</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Should load a lumo file first.</source>
        <translation>Сначала откройте файл Lumo.</translation>
    </message>
    <message>
        <source>There is no more space of disk for conversion!</source>
        <translation>Недостаточно места на диске для преобразования!</translation>
    </message>
    <message>
        <source>Parsing file:</source>
        <translation>Анализ файла:</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Прошло времени</translation>
    </message>
    <message>
        <source>Canceling:</source>
        <translation>Отмена:</translation>
    </message>
    <message>
        <source>Transcoding file:</source>
        <translation>Перекодирование файла:</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Осталось времени</translation>
    </message>
    <message>
        <source>Writing file:</source>
        <translation>Запись файла:</translation>
    </message>
    <message>
        <source>File Converting Canceled !</source>
        <translation>Преобразование файла отменено!</translation>
    </message>
    <message>
        <source>None file to be converted</source>
        <translation>Нет файла для преобразования</translation>
    </message>
    <message>
        <source>Error file !</source>
        <translation>Ошибка в файле!</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>Не удаётся открыть файл!</translation>
    </message>
    <message>
        <source>Fail to convert file!</source>
        <translation>Не удалось преобразовать файл!</translation>
    </message>
    <message>
        <source>Wrong output directory.</source>
        <translation>Неверная папка вывода.</translation>
    </message>
    <message>
        <source>Wrong input directory</source>
        <translation>Неверная исходная папка</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Непредвиденная ошибка</translation>
    </message>
    <message>
        <source>Can&apos;t open layout.ini!</source>
        <translation>Не удаётся открыть layout.ini!</translation>
    </message>
    <message>
        <source>Can&apos;t open directory of user&apos;s folder!</source>
        <translation>Не удаётся открыть папку пользователя!</translation>
    </message>
    <message>
        <source>There is no more space of disk with user&apos;s folder!</source>
        <translation>Недостаточно места на диске в папке пользователя!</translation>
    </message>
    <message>
        <source>Fail to parse .lumo file!</source>
        <translation>Не удалось проанализировать файл .lumo!</translation>
    </message>
    <message>
        <source>Fail to build .mov file!</source>
        <translation>Не удалось создать файл .mov!</translation>
    </message>
    <message>
        <source>Can&apos;t convert file with format H261.</source>
        <translation>Невозможно преобразовать файл в формате H.261.</translation>
    </message>
    <message>
        <source>Converting %1, please wait...</source>
        <translation>Преобразование %1, подождите...</translation>
    </message>
    <message>
        <source>Do you want to replace the file %1?</source>
        <translation>Заменить файл %1?</translation>
    </message>
    <message>
        <source>No local port is free for the conversion&apos;s progress.</source>
        <translation>Нет свободного локального порта для хода преобразования.</translation>
    </message>
    <message>
        <source>Memory limit:</source>
        <translation>Предел памяти:</translation>
    </message>
    <message>
        <source>Memory the conversion may use. The default is a quarter of this computer&apos;s memory, from 400 MB to 4096 MB.</source>
        <translation>Память, которую может занять преобразование. По умолчанию четверть памяти этого компьютера, от 400 МБ до 4096 МБ.</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> МБ</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Локальный</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Удалённый</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Контент</translation>
    </message>
    <message>
        <source>The output file %1 cannot be created.</source>
        <translation>Не удаётся создать выходной файл %1.</translation>
    </message>
    <message>
        <source>M4A (sound only)</source>
        <translation>M4A (только звук)</translation>
    </message>
    <message>
        <source>WAV (sound only)</source>
        <translation>WAV (только звук)</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Диапазон:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>С</translation>
    </message>
    <message>
        <source>To</source>
        <translation>По</translation>
    </message>
    <message>
        <source>start</source>
        <translation>начало</translation>
    </message>
    <message>
        <source>end</source>
        <translation>конец</translation>
    </message>
    <message>
        <source>Seconds, or [h:]mm:ss; empty: the whole recording</source>
        <translation>Секунды или [ч:]мм:сс; пусто: вся запись</translation>
    </message>
    <message>
        <source>Player position</source>
        <translation>Позиция плеера</translation>
    </message>
    <message>
        <source>From where the player is in this recording</source>
        <translation>С места, где плеер находится в этой записи</translation>
    </message>
    <message>
        <source>The player is not playing this recording.</source>
        <translation>Плеер не воспроизводит эту запись.</translation>
    </message>
    <message>
        <source>%1 is not a time: write seconds, or [h:]mm:ss.</source>
        <translation>%1 — не время: укажите секунды или [ч:]мм:сс.</translation>
    </message>
    <message>
        <source>The range must start before it ends, within the recording (%1).</source>
        <translation>Диапазон должен начинаться раньше, чем заканчивается, и лежать внутри записи (%1).</translation>
    </message>
    <message>
        <source>The range lies outside the recording.</source>
        <translation>Диапазон лежит вне записи.</translation>
    </message>
    <message>
        <source>Converting %1 (%2 of %3), please wait...</source>
        <translation>Преобразование %1 (%2 из %3), подождите...</translation>
    </message>
    <message>
        <source>%1 recordings</source>
        <translation>Записей: %1</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>ожидает</translation>
    </message>
    <message>
        <source>converting</source>
        <translation>преобразуется</translation>
    </message>
    <message>
        <source>done</source>
        <translation>готово</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>ошибка</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>отменено</translation>
    </message>
</context>
<context>
    <name>LumoConvert_thread</name>
    <message>
        <source>Can&apos;t start the converter.</source>
        <translation>Не удаётся запустить конвертер.</translation>
    </message>
    <message>
        <source>None file to be converted</source>
        <translation>Нет файла для преобразования</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>The username or password is incorrect</source>
        <translation>Неверное имя пользователя или пароль</translation>
    </message>
    <message>
        <source>LumoConvert.exe has been called by other application!</source>
        <translation>LumoConvert.exe уже используется другим приложением!</translation>
    </message>
    <message>
        <source>No files to upload!</source>
        <translation>Нет файлов для загрузки!</translation>
    </message>
    <message>
        <source>Should select effective services!</source>
        <translation>Выберите допустимые службы!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Request token...</source>
        <translation>Запрос токена...</translation>
    </message>
    <message>
        <source>Request token Failed!</source>
        <translation>Не удалось получить токен!</translation>
    </message>
    <message>
        <source>Request token Complete!</source>
        <translation>Токен получен!</translation>
    </message>
</context>
<context>
    <name>RecordingMarks</name>
    <message>
        <source>Content shared at %1</source>
        <translation>Показ материалов с %1</translation>
    </message>
    <message>
        <source>Content stopped at %1</source>
        <translation>Показ материалов завершён в %1</translation>
    </message>
    <message>
        <source>Far camera at %1</source>
        <translation>Удалённая камера с %1</translation>
    </message>
    <message>
        <source>Far camera left at %1</source>
        <translation>Удалённая камера ушла в %1</translation>
    </message>
    <message>
        <source>Near camera at %1</source>
        <translation>Локальная камера с %1</translation>
    </message>
    <message>
        <source>Near camera left at %1</source>
        <translation>Локальная камера ушла в %1</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Метки</translation>
    </message>
</context>
<context>
    <name>ResultMessage</name>
    <message>
        <source>%1 files in %2</source>
        <translation>Файлов: %1, в папке %2</translation>
    </message>
    <message>
        <source>The recording is damaged: %1 bytes could not be read and were skipped.</source>
        <translation>Запись повреждена: %1 байт не удалось прочитать, они пропущены.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
</context>
<context>
    <name>ServiceRow</name>
    <message>
        <source>Not linked</source>
        <translation>Не привязано</translation>
    </message>
    <message>
        <source>Linked</source>
        <translation>Привязано</translation>
    </message>
    <message>
        <source>Linked: %1</source>
        <translation>Привязано: %1</translation>
    </message>
    <message>
        <source>Link…</source>
        <translation>Привязать…</translation>
    </message>
    <message>
        <source>Link a %1 account in the settings window</source>
        <translation>Привязать учётную запись %1 в окне настроек</translation>
    </message>
    <message>
        <source>Link %1</source>
        <translation>Привязать %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Setting</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Image Setting</source>
        <translation>Настройки изображений</translation>
    </message>
    <message>
        <source>Upload Setting</source>
        <translation>Настройки загрузки</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>Version %1

%2</source>
        <translation>Версия %1

%2</translation>
    </message>
</context>
<context>
    <name>SettingsImage</name>
    <message>
        <source>Default file location</source>
        <translation>Папка по умолчанию</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>Формат файла</translation>
    </message>
    <message>
        <source>Bitmaps(*.bmp)</source>
        <translation>Точечные рисунки (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG Image Files(*.jpg)</source>
        <translation>Изображения JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>Portable Network Graphics(*.png)</source>
        <translation>Изображения PNG (*.png)</translation>
    </message>
    <message>
        <source>Destination search / Browse Destination:</source>
        <translation>Поиск / выбор папки назначения:</translation>
    </message>
</context>
<context>
    <name>SettingsUpload</name>
    <message>
        <source>Activate</source>
        <translation>Активировать</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Отвязать</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Папка:</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Привязать</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>The file path is too long to be handed to the running program:
%1</source>
        <translation>Путь к файлу слишком длинный, чтобы передать его запущенной программе:
%1</translation>
    </message>
    <message>
        <source>You&apos;ve already opened this application!</source>
        <translation>Приложение уже открыто!</translation>
    </message>
</context>
<context>
    <name>UiProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Convert Files</source>
        <translation>Преобразование файлов</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Преобразование</translation>
    </message>
    <message>
        <source>Upload Files</source>
        <translation>Загрузка файлов</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Загрузка...</translation>
    </message>
</context>
<context>
    <name>UiYouTubeUpload</name>
    <message>
        <source>Upload to YouTube</source>
        <translation>Загрузка на YouTube</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Ключевое слово</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Доступ</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Открытый</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Закрытый</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Add the chapters to the description</source>
        <translation>Добавить главы в описание</translation>
    </message>
</context>
<context>
    <name>UiYouTubeUploadItem</name>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Ключевое слово</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Доступ</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Открытый</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Закрытый</translation>
    </message>
</context>
<context>
    <name>UploadManage</name>
    <message>
        <source>Upload</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Select online services for sharing your items.</source>
        <translation>Выберите онлайн-службы, чтобы поделиться своими файлами.</translation>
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
        <translation>Добавьте файлы, перетащив их в это поле</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Support Service</source>
        <translation>Поддерживаемая служба</translation>
    </message>
    <message>
        <source>to YouTube</source>
        <translation>на YouTube</translation>
    </message>
    <message>
        <source>to Dropbox</source>
        <translation>в Dropbox</translation>
    </message>
    <message>
        <source>to Google Drive</source>
        <translation>в Google Drive</translation>
    </message>
    <message>
        <source>Preparing upload process.</source>
        <translation>Подготовка к загрузке.</translation>
    </message>
    <message>
        <source>Preparing upload file: %1</source>
        <translation>Подготовка к загрузке файла: %1</translation>
    </message>
    <message>
        <source>Uploading file: %1</source>
        <translation>Загрузка файла: %1</translation>
    </message>
    <message>
        <source>Transporting file: %1</source>
        <translation>Передача файла: %1</translation>
    </message>
    <message>
        <source>Add files…</source>
        <translation>Добавить файлы…</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Добавить файлы</translation>
    </message>
    <message>
        <source>Videos, pictures and recordings</source>
        <translation>Видео, изображения и записи</translation>
    </message>
</context>
<context>
    <name>dazidaz_player</name>
    <message>
        <source>Start Recording</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>Start Export</source>
        <translation>Начать экспорт</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Lumo files (*.lumo)</source>
        <translation>Файлы Lumo (*.lumo)</translation>
    </message>
    <message>
        <source>Should load a lumo file first.</source>
        <translation>Сначала откройте файл Lumo.</translation>
    </message>
    <message>
        <source>Failed to play this file!</source>
        <translation>Не удаётся воспроизвести этот файл!</translation>
    </message>
    <message>
        <source>Zidadarero is playing!</source>
        <translation>Zidadarero воспроизводит запись!</translation>
    </message>
    <message>
        <source>Please stop playing first</source>
        <translation>Сначала остановите воспроизведение</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>Не удаётся открыть файл!</translation>
    </message>
    <message>
        <source>LumoConvert.exe has been called by other application!</source>
        <translation>LumoConvert.exe уже используется другим приложением!</translation>
    </message>
    <message>
        <source>Loading file, please wait...</source>
        <translation>Открытие файла, подождите...</translation>
    </message>
    <message>
        <source>Error occur when playing file:</source>
        <translation>Ошибка при воспроизведении файла:</translation>
    </message>
    <message>
        <source>open file</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>backward</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>ScreenShot</source>
        <translation>Снимок экрана</translation>
    </message>
    <message>
        <source>change layout</source>
        <translation>Сменить макет</translation>
    </message>
    <message>
        <source>Convert &amp; Upload</source>
        <translation>Преобразовать и загрузить</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Сохранено в %1</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>Не удалось сохранить %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>громкость</translation>
    </message>
    <message>
        <source>volume (Up, Down; mute: M)</source>
        <translation>громкость (Вверх, Вниз; без звука: M)</translation>
    </message>
    <message>
        <source>position</source>
        <translation>позиция</translation>
    </message>
    <message>
        <source>position (Left, Right: 10 seconds)</source>
        <translation>позиция (Влево, Вправо: 10 секунд)</translation>
    </message>
    <message>
        <source>video</source>
        <translation>видео</translation>
    </message>
    <message>
        <source>file name</source>
        <translation>имя файла</translation>
    </message>
    <message>
        <source>elapsed and total time</source>
        <translation>прошедшее и общее время</translation>
    </message>
    <message>
        <source>logo</source>
        <translation>логотип</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>чтение</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Локальный</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Удалённый</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Контент</translation>
    </message>
    <message>
        <source>%1 large, %2 small</source>
        <translation>%1 крупно, %2 мелко</translation>
    </message>
    <message>
        <source>%1 beside %2</source>
        <translation>%1 рядом с %2</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Открыть...</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Недавние файлы</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Макет</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Полный экран</translation>
    </message>
    <message>
        <source>Only recordings can be played.</source>
        <translation>Воспроизводить можно только записи.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a recording (.lumo file).</source>
        <translation>«%1» не является записью (файлом .lumo).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found in %2.</source>
        <translation>«%1» не найден в %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file.</source>
        <translation>«%1» не является файлом.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <translation>Не удаётся прочитать «%1»: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a recording: it does not begin with a recording header.</source>
        <translation>«%1» не является записью: файл не начинается с заголовка записи.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: it cannot be read past byte %2 of %3.</source>
        <translation>Файл «%1» повреждён: его невозможно прочитать дальше байта %2 из %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read.</source>
        <translation>Не удаётся прочитать «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be played.</source>
        <translation>Не удалось воспроизвести «%1».</translation>
    </message>
    <message>
        <source>10 seconds back</source>
        <translation>Назад на 10 секунд</translation>
    </message>
    <message>
        <source>10 seconds on</source>
        <translation>Вперёд на 10 секунд</translation>
    </message>
    <message>
        <source>Louder</source>
        <translation>Громче</translation>
    </message>
    <message>
        <source>Quieter</source>
        <translation>Тише</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Без звука</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Выйти из полноэкранного режима</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>%1 large, %2 and %3 small</source>
        <translation>%1 крупно, %2 и %3 мелко</translation>
    </message>
    <message>
        <source>Resumed at %1 (Home: from the start)</source>
        <translation>Продолжено с %1 (Home: с начала)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Быстрее</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Медленнее</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Обычная скорость</translation>
    </message>
    <message>
        <source>Next mark</source>
        <translation>Следующая метка</translation>
    </message>
    <message>
        <source>Previous mark</source>
        <translation>Предыдущая метка</translation>
    </message>
    <message>
        <source>From the start</source>
        <translation>С начала</translation>
    </message>
    <message>
        <source>Open a recording (%1)</source>
        <translation>Откройте запись (%1)</translation>
    </message>
    <message>
        <source>Recently opened:</source>
        <translation>Недавно открытые:</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>Следующий кадр</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>Предыдущий кадр</translation>
    </message>
</context>
<context>
    <name>myListView</name>
    <message>
        <source>size:%1MB</source>
        <translation>размер: %1 МБ</translation>
    </message>
</context>
</TS>
