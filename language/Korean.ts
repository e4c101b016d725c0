<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>CLoadingThread</name>
    <message>
        <source>Loading file,please wait...</source>
        <translation>파일을 불러오는 중입니다. 잠시 기다려 주세요...</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>파일을 열 수 없습니다!</translation>
    </message>
    <message>
        <source>Error file !</source>
        <translation>파일에 오류가 있습니다!</translation>
    </message>
</context>
<context>
    <name>IfUploadManager</name>
    <message>
        <source>Zidadarero does not have permission to upload files to your account. Do you want to grant permission to Zidadarero?</source>
        <translation>Zidadarero에 계정으로 파일을 업로드할 권한이 없습니다. Zidadarero에 권한을 부여하시겠습니까?</translation>
    </message>
    <message>
        <source>Connection time out</source>
        <translation>연결 시간이 초과되었습니다</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>네트워크 오류!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login Dropbox again!</source>
        <translation>사용자 프로필이 일치하지 않습니다. Dropbox에 다시 로그인하세요!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login Google Drive again!</source>
        <translation>사용자 프로필이 일치하지 않습니다. Google Drive에 다시 로그인하세요!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login YouTube again!</source>
        <translation>사용자 프로필이 일치하지 않습니다. YouTube에 다시 로그인하세요!</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>The username or password is incorrect</source>
        <translation>사용자 이름 또는 암호가 올바르지 않습니다</translation>
    </message>
    <message>
        <source>LumoConvert.exe has been called by other application!</source>
        <translation>LumoConvert.exe를 다른 응용 프로그램에서 이미 사용 중입니다!</translation>
    </message>
    <message>
        <source>No files to upload!</source>
        <translation>업로드할 파일이 없습니다!</translation>
    </message>
    <message>
        <source>Should select effective services!</source>
        <translation>유효한 서비스를 선택하세요!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>연결 중</translation>
    </message>
    <message>
        <source>Request token...</source>
        <translation>토큰 요청 중...</translation>
    </message>
    <message>
        <source>Request token Failed!</source>
        <translation>토큰 요청에 실패했습니다!</translation>
    </message>
    <message>
        <source>Request token Compelete!</source>
        <translation>토큰 요청이 완료되었습니다!</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Setting</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Image Setting</source>
        <translation>이미지 설정</translation>
    </message>
    <message>
        <source>Upload Setting</source>
        <translation>업로드 설정</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>Version %1

%2</source>
        <translation>버전 %1

%2</translation>
    </message>
</context>
<context>
    <name>SettingsImage</name>
    <message>
        <source>Default file location</source>
        <translation>기본 파일 위치</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>파일 형식</translation>
    </message>
    <message>
        <source>Bitmaps(*.bmp)</source>
        <translation>비트맵 (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG Image Files(*.jpg)</source>
        <translation>JPEG 이미지 파일 (*.jpg)</translation>
    </message>
    <message>
        <source>Portable Network Graphics(*.png)</source>
        <translation>PNG 이미지 파일 (*.png)</translation>
    </message>
    <message>
        <source>Destination search / Browse Destination:</source>
        <translation>대상 검색 / 찾아보기:</translation>
    </message>
</context>
<context>
    <name>SettingsUpload</name>
    <message>
        <source>Activate</source>
        <translation>활성화</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>연결 해제</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>폴더:</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>연결</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>You&apos;v already opened this application!</source>
        <translation>이 응용 프로그램이 이미 실행 중입니다!</translation>
    </message>
</context>
<context>
    <name>UiProgress</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Convert Files</source>
        <translation>파일 변환</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>변환 중</translation>
    </message>
    <message>
        <source>Upload Files</source>
        <translation>파일 업로드</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>업로드 중...</translation>
    </message>
</context>
<context>
    <name>UiYouTubeUpload</name>
    <message>
        <source>Upload to YouTube</source>
        <translation>YouTube에 업로드</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>키워드</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>공개 설정</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>공개</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>비공개</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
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
        <translation>파일</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>키워드</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>공개 설정</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>공개</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>비공개</translation>
    </message>
</context>
<context>
    <name>UploadManage</name>
    <message>
        <source>Upload</source>
        <translation>업로드</translation>
    </message>
    <message>
        <source>Select online services for sharing your items.</source>
        <translation>항목을 공유할 온라인 서비스를 선택하세요.</translation>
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
        <translation>항목을 이 상자로 끌어다 놓아 추가하세요</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Support Service</source>
        <translation>지원 서비스</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>연결 해제</translation>
    </message>
    <message>
        <source>to YouTube</source>
        <translation>YouTube로</translation>
    </message>
    <message>
        <source>to Dropbox</source>
        <translation>Dropbox로</translation>
    </message>
    <message>
        <source>to Google Drive</source>
        <translation>Google Drive로</translation>
    </message>
    <message>
        <source>Preparing upload process.</source>
        <translation>업로드를 준비하는 중입니다.</translation>
    </message>
    <message>
        <source>Preparing upload file:</source>
        <translation>파일 업로드 준비 중:</translation>
    </message>
    <message>
        <source>Uploading file:</source>
        <translation>파일 업로드 중:</translation>
    </message>
    <message>
        <source>Transporting file:</source>
        <translation>파일 전송 중:</translation>
    </message>
</context>
<context>
    <name>dazidaz_player</name>
    <message>
        <source>Start Recording</source>
        <translation>녹화 시작</translation>
    </message>
    <message>
        <source>Start Export</source>
        <translation>내보내기 시작</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Lumo files (*.lumo)</source>
        <translation>Lumo 파일 (*.lumo)</translation>
    </message>
    <message>
        <source>Should load a lumo file first.</source>
        <translation>먼저 Lumo 파일을 불러오세요.</translation>
    </message>
    <message>
        <source>Failed to play this file!</source>
        <translation>이 파일을 재생할 수 없습니다!</translation>
    </message>
    <message>
        <source>Zidadarero is playing!</source>
        <translation>Zidadarero가 재생 중입니다!</translation>
    </message>
    <message>
        <source>Please stop playing first</source>
        <translation>먼저 재생을 중지하세요</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>파일을 열 수 없습니다!</translation>
    </message>
    <message>
        <source>LumoConvert.exe has been called by other application!</source>
        <translation>LumoConvert.exe를 다른 응용 프로그램에서 이미 사용 중입니다!</translation>
    </message>
    <message>
        <source>Loading file, please wait...</source>
        <translation>파일을 불러오는 중입니다. 잠시 기다려 주세요...</translation>
    </message>
    <message>
        <source>Error occur when playing file:</source>
        <translation>파일 재생 중 오류 발생:</translation>
    </message>
    <message>
        <source>open file</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>backward</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>앞으로</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>ScreenShot</source>
        <translation>스크린샷</translation>
    </message>
    <message>
        <source>change layout</source>
        <translation>레이아웃 변경</translation>
    </message>
    <message>
        <source>Convert &amp; Upload</source>
        <translation>변환 및 업로드</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>설정</translation>
    </message>
</context>
</TS>
