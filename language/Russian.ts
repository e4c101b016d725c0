<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CLoadingThread</name>
    <message>
        <source>Loading file,please wait...</source>
        <translation>Загрузка файла, подождите...</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>Не удаётся открыть файл!</translation>
    </message>
    <message>
        <source>Error file !</source>
        <translation>Ошибка в файле!</translation>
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
        <source>Request token Compelete!</source>
        <translation>Токен получен!</translation>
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
        <source>You&apos;v already opened this application!</source>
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
        <source>Link</source>
        <translation>Привязать</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Отвязать</translation>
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
        <source>Preparing upload file:</source>
        <translation>Подготовка к загрузке файла:</translation>
    </message>
    <message>
        <source>Uploading file:</source>
        <translation>Загрузка файла:</translation>
    </message>
    <message>
        <source>Transporting file:</source>
        <translation>Передача файла:</translation>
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
        <translation>Сначала загрузите файл Lumo.</translation>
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
        <translation>Загрузка файла, подождите...</translation>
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
</context>
</TS>
