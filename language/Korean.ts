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
    <message numerus="yes">
        <source>Damaged: %1 bytes skipped</source>
        <translation>
            <numerusform>손상됨: %1바이트를 건너뛰었습니다</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Chapters</name>
    <message>
        <source>Near camera joined</source>
        <translation>내 쪽 카메라 참가</translation>
    </message>
    <message>
        <source>Near camera left</source>
        <translation>내 쪽 카메라 나감</translation>
    </message>
    <message>
        <source>Far camera joined</source>
        <translation>상대방 카메라 참가</translation>
    </message>
    <message>
        <source>Far camera left</source>
        <translation>상대방 카메라 나감</translation>
    </message>
    <message>
        <source>Content sharing started</source>
        <translation>콘텐츠 공유 시작</translation>
    </message>
    <message>
        <source>Content sharing stopped</source>
        <translation>콘텐츠 공유 중지</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
</context>
<context>
    <name>ConvertAndUpload</name>
    <message>
        <source>Convert &amp; Upload</source>
        <translation>변환 및 업로드</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>변환</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>업로드</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Conversion completed.</source>
        <translation>변환이 완료되었습니다.</translation>
    </message>
    <message>
        <source>Uploading completed.</source>
        <translation>업로드가 완료되었습니다.</translation>
    </message>
    <message>
        <source>Uploading canceled.</source>
        <translation>업로드가 취소되었습니다.</translation>
    </message>
    <message>
        <source>Uploading failed.</source>
        <translation>업로드에 실패했습니다.</translation>
    </message>
</context>
<context>
    <name>DestinationCheck</name>
    <message>
        <source>Choose a destination folder for the converted files.</source>
        <translation>변환된 파일을 저장할 대상 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>The destination folder %1 does not exist. Choose another folder or create it.</source>
        <translation>대상 폴더 %1이(가) 없습니다. 다른 폴더를 선택하거나 폴더를 만드십시오.</translation>
    </message>
    <message>
        <source>The destination %1 is a file, not a folder. Choose a folder.</source>
        <translation>대상 %1은(는) 폴더가 아니라 파일입니다. 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>No files can be created in the destination folder %1: it is read-only or you may not write there. Choose another folder.</source>
        <translation>대상 폴더 %1에 파일을 만들 수 없습니다. 읽기 전용이거나 쓰기 권한이 없습니다. 다른 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>The destination folder %1 has %2 MB free, but this conversion needs about %3 MB. Free some space or choose another folder.</source>
        <translation>대상 폴더 %1의 여유 공간은 %2MB이지만 이 변환에는 약 %3MB가 필요합니다. 공간을 확보하거나 다른 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>The destination folder %1 went away during the conversion; nothing was saved.</source>
        <translation>변환 중에 대상 폴더 %1이(가) 사라졌습니다. 아무것도 저장되지 않았습니다.</translation>
    </message>
    <message>
        <source>The destination folder %1 stopped taking files during the conversion; nothing was saved.</source>
        <translation>변환 중에 대상 폴더 %1에 더 이상 파일을 쓸 수 없게 되었습니다. 아무것도 저장되지 않았습니다.</translation>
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
    <message>
        <source>%1 refused the upload: the account&apos;s quota is used up. Free some space or try again later.</source>
        <translation>%1에서 업로드를 거부했습니다: 계정 할당량을 모두 사용했습니다. 공간을 확보하거나 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>%1 refused the upload: too many requests in a short time, even after waiting. Try again later.</source>
        <translation>%1에서 업로드를 거부했습니다: 짧은 시간에 요청이 너무 많습니다(대기 후에도 동일). 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>This installation of the program has no client credentials for %1, so accounts cannot be linked and nothing can be uploaded there.

For whoever installs the program: register a client with %1 (the README explains how), then set %2 and %3, or %4 and %5 in the credentials file %6.</source>
        <translation>이 프로그램 설치에는 %1용 클라이언트 자격 증명이 없어 계정을 연결하거나 업로드할 수 없습니다.

프로그램을 설치하는 분께: %1에 클라이언트를 등록한 다음(방법은 README 참조) %2 및 %3을 설정하거나 자격 증명 파일 %6에 %4 및 %5를 설정하십시오.</translation>
    </message>
    <message>
        <source>%1 sent the request on to another site. It was not followed, so that the account&apos;s authorisation stays with %1.</source>
        <translation>%1에서 요청을 다른 사이트로 보냈습니다. 계정 인증이 %1에만 머물도록 이 전달을 따르지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>LumoConvert</name>
    <message>
        <source>File information</source>
        <translation>파일 정보</translation>
    </message>
    <message>
        <source>Video stream number:</source>
        <translation>비디오 스트림 수:</translation>
    </message>
    <message>
        <source>Video stream type:</source>
        <translation>비디오 스트림 유형:</translation>
    </message>
    <message>
        <source>Conversion Settings</source>
        <translation>변환 설정</translation>
    </message>
    <message>
        <source>File Source:</source>
        <translation>원본 파일:</translation>
    </message>
    <message>
        <source>Choose Destination:</source>
        <translation>대상 선택:</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>출력 형식:</translation>
    </message>
    <message>
        <source>Embed time label</source>
        <translation>시간 레이블 삽입</translation>
    </message>
    <message>
        <source>Select layouts(If none selected, will be default):</source>
        <translation>레이아웃 선택(선택하지 않으면 기본 레이아웃 사용):</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>업로드</translation>
    </message>
    <message>
        <source>Select online services for sharing your items.</source>
        <translation>항목을 공유할 온라인 서비스를 선택하세요.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Destination search / Browse Destination:</source>
        <translation>대상 검색 / 찾아보기:</translation>
    </message>
    <message>
        <source>Single select!</source>
        <translation>하나만 선택할 수 있습니다!</translation>
    </message>
    <message>
        <source>Press Ctrl for multi-select!</source>
        <translation>여러 개를 선택하려면 Ctrl 키를 누르세요!</translation>
    </message>
    <message>
        <source>Existing file</source>
        <translation>기존 파일</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Should load a lumo file first.</source>
        <translation>먼저 Lumo 파일을 불러오세요.</translation>
    </message>
    <message>
        <source>There is no more space of disk for conversion!</source>
        <translation>변환할 디스크 공간이 부족합니다!</translation>
    </message>
    <message>
        <source>Parsing file:</source>
        <translation>파일 분석 중:</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>경과 시간</translation>
    </message>
    <message>
        <source>Canceling:</source>
        <translation>취소 중:</translation>
    </message>
    <message>
        <source>Transcoding file:</source>
        <translation>파일 트랜스코딩 중:</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>남은 시간</translation>
    </message>
    <message>
        <source>Writing file:</source>
        <translation>파일 쓰는 중:</translation>
    </message>
    <message>
        <source>File Converting Canceled !</source>
        <translation>파일 변환이 취소되었습니다!</translation>
    </message>
    <message>
        <source>None file to be converted</source>
        <translation>변환할 파일이 없습니다</translation>
    </message>
    <message>
        <source>Error file !</source>
        <translation>파일에 오류가 있습니다!</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>파일을 열 수 없습니다!</translation>
    </message>
    <message>
        <source>Fail to convert file!</source>
        <translation>파일을 변환하지 못했습니다!</translation>
    </message>
    <message>
        <source>Wrong output directory.</source>
        <translation>출력 폴더가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Wrong input directory</source>
        <translation>입력 폴더가 잘못되었습니다</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>예기치 않은 오류</translation>
    </message>
    <message>
        <source>Can&apos;t open layout.ini!</source>
        <translation>layout.ini를 열 수 없습니다!</translation>
    </message>
    <message>
        <source>Can&apos;t open directory of user&apos;s folder!</source>
        <translation>사용자 폴더를 열 수 없습니다!</translation>
    </message>
    <message>
        <source>There is no more space of disk with user&apos;s folder!</source>
        <translation>사용자 폴더의 디스크 공간이 부족합니다!</translation>
    </message>
    <message>
        <source>Fail to parse .lumo file!</source>
        <translation>.lumo 파일을 분석하지 못했습니다!</translation>
    </message>
    <message>
        <source>Fail to build .mov file!</source>
        <translation>.mov 파일을 만들지 못했습니다!</translation>
    </message>
    <message>
        <source>Can&apos;t convert file with format H261.</source>
        <translation>H.261 형식의 파일은 변환할 수 없습니다.</translation>
    </message>
    <message>
        <source>Converting %1, please wait...</source>
        <translation>%1 변환 중, 잠시 기다려 주세요...</translation>
    </message>
    <message>
        <source>Do you want to replace the file %1?</source>
        <translation>%1 파일을 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>No local port is free for the conversion&apos;s progress.</source>
        <translation>변환 진행 상황에 사용할 수 있는 로컬 포트가 없습니다.</translation>
    </message>
    <message>
        <source>Memory limit:</source>
        <translation>메모리 한도:</translation>
    </message>
    <message>
        <source>Memory the conversion may use. The default is a quarter of this computer&apos;s memory, from 400 MB to 4096 MB.</source>
        <translation>변환에 사용할 수 있는 메모리입니다. 기본값은 이 컴퓨터 메모리의 4분의 1이며 400 MB에서 4096 MB 사이입니다.</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>내 쪽</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>상대방</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>콘텐츠</translation>
    </message>
    <message>
        <source>The output file %1 cannot be created.</source>
        <translation>출력 파일 %1을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>M4A (sound only)</source>
        <translation>M4A (소리만)</translation>
    </message>
    <message>
        <source>WAV (sound only)</source>
        <translation>WAV (소리만)</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>범위:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>To</source>
        <translation>끝</translation>
    </message>
    <message>
        <source>start</source>
        <translation>처음</translation>
    </message>
    <message>
        <source>end</source>
        <translation>끝</translation>
    </message>
    <message>
        <source>Seconds, or [h:]mm:ss; empty: the whole recording</source>
        <translation>초 또는 [h:]mm:ss, 비워 두면 녹화 전체</translation>
    </message>
    <message>
        <source>Player position</source>
        <translation>플레이어 위치</translation>
    </message>
    <message>
        <source>From where the player is in this recording</source>
        <translation>플레이어가 이 녹화에서 있는 위치부터</translation>
    </message>
    <message>
        <source>The player is not playing this recording.</source>
        <translation>플레이어가 이 녹화를 재생하고 있지 않습니다.</translation>
    </message>
    <message>
        <source>%1 is not a time: write seconds, or [h:]mm:ss.</source>
        <translation>%1은(는) 시간이 아닙니다. 초 또는 [h:]mm:ss로 입력하세요.</translation>
    </message>
    <message>
        <source>The range must start before it ends, within the recording (%1).</source>
        <translation>범위는 끝보다 먼저 시작해야 하며 녹화 안(%1)에 있어야 합니다.</translation>
    </message>
    <message>
        <source>The range lies outside the recording.</source>
        <translation>범위가 녹화 밖에 있습니다.</translation>
    </message>
    <message>
        <source>Converting %1 (%2 of %3), please wait...</source>
        <translation>%1 변환 중(%2/%3), 잠시 기다려 주세요...</translation>
    </message>
    <message>
        <source>%1 recordings</source>
        <translation>녹화 %1개</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>converting</source>
        <translation>변환 중</translation>
    </message>
    <message>
        <source>done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>취소됨</translation>
    </message>
</context>
<context>
    <name>LumoConvert_thread</name>
    <message>
        <source>Can&apos;t start the converter.</source>
        <translation>변환기를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>None file to be converted</source>
        <translation>변환할 파일이 없습니다</translation>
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
        <source>Request token Complete!</source>
        <translation>토큰 요청이 완료되었습니다!</translation>
    </message>
</context>
<context>
    <name>RecordingMarks</name>
    <message>
        <source>Content shared at %1</source>
        <translation>%1에 콘텐츠 공유 시작</translation>
    </message>
    <message>
        <source>Content stopped at %1</source>
        <translation>%1에 콘텐츠 공유 중지</translation>
    </message>
    <message>
        <source>Far camera at %1</source>
        <translation>%1에 원격 카메라</translation>
    </message>
    <message>
        <source>Far camera left at %1</source>
        <translation>%1에 원격 카메라 나감</translation>
    </message>
    <message>
        <source>Near camera at %1</source>
        <translation>%1에 로컬 카메라</translation>
    </message>
    <message>
        <source>Near camera left at %1</source>
        <translation>%1에 로컬 카메라 나감</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>표시</translation>
    </message>
</context>
<context>
    <name>ResultMessage</name>
    <message>
        <source>%1 files in %2</source>
        <translation>%2의 파일 %1개</translation>
    </message>
    <message>
        <source>The recording is damaged: %1 bytes could not be read and were skipped.</source>
        <translation>녹화 파일이 손상되었습니다. %1바이트를 읽을 수 없어 건너뛰었습니다.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
</context>
<context>
    <name>ServiceRow</name>
    <message>
        <source>Not linked</source>
        <translation>연결되지 않음</translation>
    </message>
    <message>
        <source>Linked</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>Linked: %1</source>
        <translation>연결됨: %1</translation>
    </message>
    <message>
        <source>Link…</source>
        <translation>연결…</translation>
    </message>
    <message>
        <source>Link a %1 account in the settings window</source>
        <translation>설정 창에서 %1 계정 연결</translation>
    </message>
    <message>
        <source>Link %1</source>
        <translation>%1 연결</translation>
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
        <source>The file path is too long to be handed to the running program:
%1</source>
        <translation>파일 경로가 너무 길어 실행 중인 프로그램에 전달할 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>You&apos;ve already opened this application!</source>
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
    <message>
        <source>Add the chapters to the description</source>
        <translation>설명에 챕터 추가</translation>
    </message>
</context>
<context>
    <name>UiYouTubeUploadItem</name>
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
        <source>Preparing upload file: %1</source>
        <translation>파일 업로드 준비 중: %1</translation>
    </message>
    <message>
        <source>Uploading file: %1</source>
        <translation>파일 업로드 중: %1</translation>
    </message>
    <message>
        <source>Transporting file: %1</source>
        <translation>파일 전송 중: %1</translation>
    </message>
    <message>
        <source>Add files…</source>
        <translation>파일 추가…</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <source>Videos, pictures and recordings</source>
        <translation>동영상, 사진 및 녹화 파일</translation>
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
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>%1에 저장했습니다</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>%1을(를) 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>볼륨</translation>
    </message>
    <message>
        <source>volume (Up, Down; mute: M)</source>
        <translation>볼륨 (위, 아래; 음소거: M)</translation>
    </message>
    <message>
        <source>position</source>
        <translation>재생 위치</translation>
    </message>
    <message>
        <source>position (Left, Right: 10 seconds)</source>
        <translation>재생 위치 (왼쪽, 오른쪽: 10초)</translation>
    </message>
    <message>
        <source>video</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>file name</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>elapsed and total time</source>
        <translation>경과 시간 및 전체 시간</translation>
    </message>
    <message>
        <source>logo</source>
        <translation>로고</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>읽는 중</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>내 쪽</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>상대방</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>콘텐츠</translation>
    </message>
    <message>
        <source>%1 large, %2 small</source>
        <translation>%1 크게, %2 작게</translation>
    </message>
    <message>
        <source>%1 beside %2</source>
        <translation>%1 옆에 %2</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>열기...</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>최근 파일</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>레이아웃</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>스냅샷</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Only recordings can be played.</source>
        <translation>녹화 파일만 재생할 수 있습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a recording (.lumo file).</source>
        <translation>&quot;%1&quot;은(는) 녹화 파일(.lumo 파일)이 아닙니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found in %2.</source>
        <translation>%2에서 &quot;%1&quot;을(를) 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file.</source>
        <translation>&quot;%1&quot;은(는) 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <translation>&quot;%1&quot;을(를) 읽을 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a recording: it does not begin with a recording header.</source>
        <translation>&quot;%1&quot;은(는) 녹화 파일이 아닙니다: 녹화 헤더로 시작하지 않습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: it cannot be read past byte %2 of %3.</source>
        <translation>&quot;%1&quot;이(가) 손상되었습니다: %3바이트 중 %2바이트 이후를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read.</source>
        <translation>&quot;%1&quot;을(를) 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be played.</source>
        <translation>&quot;%1&quot;을(를) 재생할 수 없습니다.</translation>
    </message>
    <message>
        <source>10 seconds back</source>
        <translation>10초 뒤로</translation>
    </message>
    <message>
        <source>10 seconds on</source>
        <translation>10초 앞으로</translation>
    </message>
    <message>
        <source>Louder</source>
        <translation>볼륨 높이기</translation>
    </message>
    <message>
        <source>Quieter</source>
        <translation>볼륨 낮추기</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>전체 화면 종료</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>%1 large, %2 and %3 small</source>
        <translation>%1 크게, %2 및 %3 작게</translation>
    </message>
    <message>
        <source>Resumed at %1 (Home: from the start)</source>
        <translation>%1부터 이어서 재생 (Home: 처음부터)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>빠르게</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>느리게</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>보통 속도</translation>
    </message>
    <message>
        <source>Next mark</source>
        <translation>다음 표시</translation>
    </message>
    <message>
        <source>Previous mark</source>
        <translation>이전 표시</translation>
    </message>
    <message>
        <source>From the start</source>
        <translation>처음부터</translation>
    </message>
    <message>
        <source>Open a recording (%1)</source>
        <translation>녹화 파일 열기 (%1)</translation>
    </message>
    <message>
        <source>Recently opened:</source>
        <translation>최근에 연 파일:</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>다음 화면</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>이전 화면</translation>
    </message>
</context>
<context>
    <name>myListView</name>
    <message>
        <source>size:%1MB</source>
        <translation>크기: %1MB</translation>
    </message>
</context>
</TS>
