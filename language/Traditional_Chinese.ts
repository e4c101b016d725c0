<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>CLoadingThread</name>
    <message>
        <source>Loading file,please wait...</source>
        <translation>正在載入檔案，請稍候...</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>無法開啟檔案！</translation>
    </message>
    <message>
        <source>Error file !</source>
        <translation>檔案錯誤！</translation>
    </message>
    <message numerus="yes">
        <source>Damaged: %1 bytes skipped</source>
        <translation>
            <numerusform>已損毀：略過了 %1 位元組</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Chapters</name>
    <message>
        <source>Near camera joined</source>
        <translation>本地攝影機加入</translation>
    </message>
    <message>
        <source>Near camera left</source>
        <translation>本地攝影機離開</translation>
    </message>
    <message>
        <source>Far camera joined</source>
        <translation>遠端攝影機加入</translation>
    </message>
    <message>
        <source>Far camera left</source>
        <translation>遠端攝影機離開</translation>
    </message>
    <message>
        <source>Content sharing started</source>
        <translation>內容分享開始</translation>
    </message>
    <message>
        <source>Content sharing stopped</source>
        <translation>內容分享結束</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
</context>
<context>
    <name>ConvertAndUpload</name>
    <message>
        <source>Convert &amp; Upload</source>
        <translation>轉換並上傳</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>轉換</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上傳</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Conversion completed.</source>
        <translation>轉換完成。</translation>
    </message>
    <message>
        <source>Uploading completed.</source>
        <translation>上傳完成。</translation>
    </message>
    <message>
        <source>Uploading canceled.</source>
        <translation>上傳已取消。</translation>
    </message>
    <message>
        <source>Uploading failed.</source>
        <translation>上傳失敗。</translation>
    </message>
</context>
<context>
    <name>DestinationCheck</name>
    <message>
        <source>Choose a destination folder for the converted files.</source>
        <translation>請為轉換後的檔案選擇目的資料夾。</translation>
    </message>
    <message>
        <source>The destination folder %1 does not exist. Choose another folder or create it.</source>
        <translation>目的資料夾 %1 不存在。請選擇其他資料夾或建立它。</translation>
    </message>
    <message>
        <source>The destination %1 is a file, not a folder. Choose a folder.</source>
        <translation>目的地 %1 是檔案，不是資料夾。請選擇資料夾。</translation>
    </message>
    <message>
        <source>No files can be created in the destination folder %1: it is read-only or you may not write there. Choose another folder.</source>
        <translation>無法在目的資料夾 %1 中建立檔案：它是唯讀的，或您沒有寫入權限。請選擇其他資料夾。</translation>
    </message>
    <message>
        <source>The destination folder %1 has %2 MB free, but this conversion needs about %3 MB. Free some space or choose another folder.</source>
        <translation>目的資料夾 %1 只剩 %2 MB 可用空間，但此次轉換約需 %3 MB。請釋放一些空間或選擇其他資料夾。</translation>
    </message>
    <message>
        <source>The destination folder %1 went away during the conversion; nothing was saved.</source>
        <translation>轉換期間目的資料夾 %1 已不存在；未儲存任何檔案。</translation>
    </message>
    <message>
        <source>The destination folder %1 stopped taking files during the conversion; nothing was saved.</source>
        <translation>轉換期間目的資料夾 %1 已無法再寫入檔案；未儲存任何檔案。</translation>
    </message>
</context>
<context>
    <name>IfUploadManager</name>
    <message>
        <source>Zidadarero does not have permission to upload files to your account. Do you want to grant permission to Zidadarero?</source>
        <translation>Zidadarero 沒有將檔案上傳至您帳戶的權限。是否授予 Zidadarero 權限？</translation>
    </message>
    <message>
        <source>Connection time out</source>
        <translation>連線逾時</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>網路錯誤！</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login Dropbox again!</source>
        <translation>使用者設定檔不一致，請重新登入 Dropbox！</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login Google Drive again!</source>
        <translation>使用者設定檔不一致，請重新登入 Google Drive！</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login YouTube again!</source>
        <translation>使用者設定檔不一致，請重新登入 YouTube！</translation>
    </message>
    <message>
        <source>%1 refused the upload: the account&apos;s quota is used up. Free some space or try again later.</source>
        <translation>%1 拒絕了上傳：帳戶配額已用完。請釋放空間或稍後再試。</translation>
    </message>
    <message>
        <source>%1 refused the upload: too many requests in a short time, even after waiting. Try again later.</source>
        <translation>%1 拒絕了上傳：短時間內要求過多，等待後仍然如此。請稍後再試。</translation>
    </message>
    <message>
        <source>This installation of the program has no client credentials for %1, so accounts cannot be linked and nothing can be uploaded there.

For whoever installs the program: register a client with %1 (the README explains how), then set %2 and %3, or %4 and %5 in the credentials file %6.</source>
        <translation>此程式的安裝沒有 %1 的用戶端憑證，因此無法連結帳戶，也無法上傳到該處。

給安裝程式的人：請在 %1 註冊用戶端（README 中有說明），然後設定 %2 和 %3，或在憑證檔 %6 中設定 %4 和 %5。</translation>
    </message>
    <message>
        <source>%1 sent the request on to another site. It was not followed, so that the account&apos;s authorisation stays with %1.</source>
        <translation>%1 將要求轉到了另一個網站。為使帳戶授權只留在 %1，未跟隨此轉向。</translation>
    </message>
</context>
<context>
    <name>LumoConvert</name>
    <message>
        <source>File information</source>
        <translation>檔案資訊</translation>
    </message>
    <message>
        <source>Video stream number:</source>
        <translation>視訊串流數量：</translation>
    </message>
    <message>
        <source>Video stream type:</source>
        <translation>視訊串流類型：</translation>
    </message>
    <message>
        <source>Conversion Settings</source>
        <translation>轉換設定</translation>
    </message>
    <message>
        <source>File Source:</source>
        <translation>來源檔案：</translation>
    </message>
    <message>
        <source>Choose Destination:</source>
        <translation>選擇目的地：</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>輸出格式：</translation>
    </message>
    <message>
        <source>Embed time label</source>
        <translation>嵌入時間標籤</translation>
    </message>
    <message>
        <source>Select layouts(If none selected, will be default):</source>
        <translation>選擇版面配置（若未選擇，將使用預設值）：</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上傳</translation>
    </message>
    <message>
        <source>Select online services for sharing your items.</source>
        <translation>選擇用於分享項目的線上服務。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Destination search / Browse Destination:</source>
        <translation>搜尋 / 瀏覽目的地：</translation>
    </message>
    <message>
        <source>Single select!</source>
        <translation>只能單選！</translation>
    </message>
    <message>
        <source>Press Ctrl for multi-select!</source>
        <translation>按住 Ctrl 鍵可多選！</translation>
    </message>
    <message>
        <source>Existing file</source>
        <translation>檔案已存在</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Should load a lumo file first.</source>
        <translation>請先載入 Lumo 檔案。</translation>
    </message>
    <message>
        <source>There is no more space of disk for conversion!</source>
        <translation>磁碟空間不足，無法轉換！</translation>
    </message>
    <message>
        <source>Parsing file:</source>
        <translation>正在剖析檔案：</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>經過時間</translation>
    </message>
    <message>
        <source>Canceling:</source>
        <translation>正在取消：</translation>
    </message>
    <message>
        <source>Transcoding file:</source>
        <translation>正在轉碼檔案：</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>剩餘時間</translation>
    </message>
    <message>
        <source>Writing file:</source>
        <translation>正在寫入檔案：</translation>
    </message>
    <message>
        <source>File Converting Canceled !</source>
        <translation>檔案轉換已取消！</translation>
    </message>
    <message>
        <source>None file to be converted</source>
        <translation>沒有要轉換的檔案</translation>
    </message>
    <message>
        <source>Error file !</source>
        <translation>檔案錯誤！</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>無法開啟檔案！</translation>
    </message>
    <message>
        <source>Fail to convert file!</source>
        <translation>檔案轉換失敗！</translation>
    </message>
    <message>
        <source>Wrong output directory.</source>
        <translation>輸出目錄錯誤。</translation>
    </message>
    <message>
        <source>Wrong input directory</source>
        <translation>輸入目錄錯誤</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>未預期的錯誤</translation>
    </message>
    <message>
        <source>Can&apos;t open layout.ini!</source>
        <translation>無法開啟 layout.ini！</translation>
    </message>
    <message>
        <source>Can&apos;t open directory of user&apos;s folder!</source>
        <translation>無法開啟使用者資料夾！</translation>
    </message>
    <message>
        <source>There is no more space of disk with user&apos;s folder!</source>
        <translation>使用者資料夾所在磁碟空間不足！</translation>
    </message>
    <message>
        <source>Fail to parse .lumo file!</source>
        <translation>剖析 .lumo 檔案失敗！</translation>
    </message>
    <message>
        <source>Fail to build .mov file!</source>
        <translation>建立 .mov 檔案失敗！</translation>
    </message>
    <message>
        <source>Can&apos;t convert file with format H261.</source>
        <translation>無法轉換 H.261 格式的檔案。</translation>
    </message>
    <message>
        <source>Converting %1, please wait...</source>
        <translation>正在轉換 %1，請稍候...</translation>
    </message>
    <message>
        <source>Do you want to replace the file %1?</source>
        <translation>是否取代檔案 %1？</translation>
    </message>
    <message>
        <source>No local port is free for the conversion&apos;s progress.</source>
        <translation>沒有可用於轉換進度的空閒本機連接埠。</translation>
    </message>
    <message>
        <source>Memory limit:</source>
        <translation>記憶體上限：</translation>
    </message>
    <message>
        <source>Memory the conversion may use. The default is a quarter of this computer&apos;s memory, from 400 MB to 4096 MB.</source>
        <translation>轉換可使用的記憶體。預設為本機記憶體的四分之一，介於 400 MB 與 4096 MB 之間。</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>本地</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>遠端</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>內容</translation>
    </message>
    <message>
        <source>The output file %1 cannot be created.</source>
        <translation>無法建立輸出檔案 %1。</translation>
    </message>
    <message>
        <source>M4A (sound only)</source>
        <translation>M4A（僅聲音）</translation>
    </message>
    <message>
        <source>WAV (sound only)</source>
        <translation>WAV（僅聲音）</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>範圍：</translation>
    </message>
    <message>
        <source>From</source>
        <translation>從</translation>
    </message>
    <message>
        <source>To</source>
        <translation>到</translation>
    </message>
    <message>
        <source>start</source>
        <translation>開頭</translation>
    </message>
    <message>
        <source>end</source>
        <translation>結尾</translation>
    </message>
    <message>
        <source>Seconds, or [h:]mm:ss; empty: the whole recording</source>
        <translation>秒，或 [h:]mm:ss；留空：整段錄製</translation>
    </message>
    <message>
        <source>Player position</source>
        <translation>播放器位置</translation>
    </message>
    <message>
        <source>From where the player is in this recording</source>
        <translation>從播放器在此錄製中的位置開始</translation>
    </message>
    <message>
        <source>The player is not playing this recording.</source>
        <translation>播放器沒有在播放此錄製。</translation>
    </message>
    <message>
        <source>%1 is not a time: write seconds, or [h:]mm:ss.</source>
        <translation>%1 不是時間：請輸入秒數，或 [h:]mm:ss。</translation>
    </message>
    <message>
        <source>The range must start before it ends, within the recording (%1).</source>
        <translation>範圍必須在結束之前開始，並位於錄製之內（%1）。</translation>
    </message>
    <message>
        <source>The range lies outside the recording.</source>
        <translation>範圍超出了錄製。</translation>
    </message>
    <message>
        <source>Converting %1 (%2 of %3), please wait...</source>
        <translation>正在轉換 %1（第 %2 個，共 %3 個），請稍候...</translation>
    </message>
    <message>
        <source>%1 recordings</source>
        <translation>%1 個錄製</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>converting</source>
        <translation>正在轉換</translation>
    </message>
    <message>
        <source>done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>已取消</translation>
    </message>
</context>
<context>
    <name>LumoConvert_thread</name>
    <message>
        <source>Can&apos;t start the converter.</source>
        <translation>無法啟動轉換程式。</translation>
    </message>
    <message>
        <source>None file to be converted</source>
        <translation>沒有要轉換的檔案</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>The username or password is incorrect</source>
        <translation>使用者名稱或密碼不正確</translation>
    </message>
    <message>
        <source>LumoConvert.exe has been called by other application!</source>
        <translation>LumoConvert.exe 已被其他應用程式呼叫！</translation>
    </message>
    <message>
        <source>No files to upload!</source>
        <translation>沒有要上傳的檔案！</translation>
    </message>
    <message>
        <source>Should select effective services!</source>
        <translation>請選擇有效的服務！</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>正在連線</translation>
    </message>
    <message>
        <source>Request token...</source>
        <translation>正在要求權杖...</translation>
    </message>
    <message>
        <source>Request token Failed!</source>
        <translation>要求權杖失敗！</translation>
    </message>
    <message>
        <source>Request token Complete!</source>
        <translation>要求權杖完成！</translation>
    </message>
</context>
<context>
    <name>RecordingMarks</name>
    <message>
        <source>Content shared at %1</source>
        <translation>於 %1 開始分享內容</translation>
    </message>
    <message>
        <source>Content stopped at %1</source>
        <translation>於 %1 停止分享內容</translation>
    </message>
    <message>
        <source>Far camera at %1</source>
        <translation>遠端攝影機於 %1</translation>
    </message>
    <message>
        <source>Far camera left at %1</source>
        <translation>遠端攝影機於 %1 離開</translation>
    </message>
    <message>
        <source>Near camera at %1</source>
        <translation>本地攝影機於 %1</translation>
    </message>
    <message>
        <source>Near camera left at %1</source>
        <translation>本地攝影機於 %1 離開</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>標記</translation>
    </message>
</context>
<context>
    <name>ResultMessage</name>
    <message>
        <source>%1 files in %2</source>
        <translation>%2 中的 %1 個檔案</translation>
    </message>
    <message>
        <source>The recording is damaged: %1 bytes could not be read and were skipped.</source>
        <translation>錄影檔已損壞：有 %1 個位元組無法讀取，已略過。</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>開啟資料夾</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
</context>
<context>
    <name>ServiceRow</name>
    <message>
        <source>Not linked</source>
        <translation>未連結</translation>
    </message>
    <message>
        <source>Linked</source>
        <translation>已連結</translation>
    </message>
    <message>
        <source>Linked: %1</source>
        <translation>已連結：%1</translation>
    </message>
    <message>
        <source>Link…</source>
        <translation>連結…</translation>
    </message>
    <message>
        <source>Link a %1 account in the settings window</source>
        <translation>在設定視窗中連結 %1 帳戶</translation>
    </message>
    <message>
        <source>Link %1</source>
        <translation>連結 %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Image Setting</source>
        <translation>影像設定</translation>
    </message>
    <message>
        <source>Upload Setting</source>
        <translation>上傳設定</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>Version %1

%2</source>
        <translation>版本 %1

%2</translation>
    </message>
</context>
<context>
    <name>SettingsImage</name>
    <message>
        <source>Default file location</source>
        <translation>預設檔案位置</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>檔案格式</translation>
    </message>
    <message>
        <source>Bitmaps(*.bmp)</source>
        <translation>點陣圖 (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG Image Files(*.jpg)</source>
        <translation>JPEG 影像檔 (*.jpg)</translation>
    </message>
    <message>
        <source>Portable Network Graphics(*.png)</source>
        <translation>PNG 影像檔 (*.png)</translation>
    </message>
    <message>
        <source>Destination search / Browse Destination:</source>
        <translation>搜尋 / 瀏覽目的地：</translation>
    </message>
</context>
<context>
    <name>SettingsUpload</name>
    <message>
        <source>Activate</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>取消連結</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>資料夾：</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>連結</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The file path is too long to be handed to the running program:
%1</source>
        <translation>檔案路徑太長，無法傳遞給正在執行的程式：
%1</translation>
    </message>
    <message>
        <source>You&apos;ve already opened this application!</source>
        <translation>您已經開啟此應用程式！</translation>
    </message>
</context>
<context>
    <name>UiProgress</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Convert Files</source>
        <translation>轉換檔案</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>正在轉換</translation>
    </message>
    <message>
        <source>Upload Files</source>
        <translation>上傳檔案</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>正在上傳...</translation>
    </message>
</context>
<context>
    <name>UiYouTubeUpload</name>
    <message>
        <source>Upload to YouTube</source>
        <translation>上傳至 YouTube</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>關鍵字</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>權限</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>公開</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>私人</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Add the chapters to the description</source>
        <translation>將章節加入說明</translation>
    </message>
</context>
<context>
    <name>UiYouTubeUploadItem</name>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>:</source>
        <translation>：</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>關鍵字</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>權限</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>公開</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>私人</translation>
    </message>
</context>
<context>
    <name>UploadManage</name>
    <message>
        <source>Upload</source>
        <translation>上傳</translation>
    </message>
    <message>
        <source>Select online services for sharing your items.</source>
        <translation>選擇用於分享項目的線上服務。</translation>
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
        <translation>將項目拖曳至此方塊即可新增</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Support Service</source>
        <translation>支援的服務</translation>
    </message>
    <message>
        <source>to YouTube</source>
        <translation>至 YouTube</translation>
    </message>
    <message>
        <source>to Dropbox</source>
        <translation>至 Dropbox</translation>
    </message>
    <message>
        <source>to Google Drive</source>
        <translation>至 Google Drive</translation>
    </message>
    <message>
        <source>Preparing upload process.</source>
        <translation>正在準備上傳。</translation>
    </message>
    <message>
        <source>Preparing upload file: %1</source>
        <translation>正在準備上傳檔案：%1</translation>
    </message>
    <message>
        <source>Uploading file: %1</source>
        <translation>正在上傳檔案：%1</translation>
    </message>
    <message>
        <source>Transporting file: %1</source>
        <translation>正在傳輸檔案：%1</translation>
    </message>
    <message>
        <source>Add files…</source>
        <translation>新增檔案…</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>新增檔案</translation>
    </message>
    <message>
        <source>Videos, pictures and recordings</source>
        <translation>影片、圖片與錄影檔</translation>
    </message>
</context>
<context>
    <name>dazidaz_player</name>
    <message>
        <source>Start Recording</source>
        <translation>開始錄製</translation>
    </message>
    <message>
        <source>Start Export</source>
        <translation>開始匯出</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Lumo files (*.lumo)</source>
        <translation>Lumo 檔案 (*.lumo)</translation>
    </message>
    <message>
        <source>Should load a lumo file first.</source>
        <translation>請先載入 Lumo 檔案。</translation>
    </message>
    <message>
        <source>Failed to play this file!</source>
        <translation>無法播放此檔案！</translation>
    </message>
    <message>
        <source>Zidadarero is playing!</source>
        <translation>Zidadarero 正在播放！</translation>
    </message>
    <message>
        <source>Please stop playing first</source>
        <translation>請先停止播放</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>無法開啟檔案！</translation>
    </message>
    <message>
        <source>LumoConvert.exe has been called by other application!</source>
        <translation>LumoConvert.exe 已被其他應用程式呼叫！</translation>
    </message>
    <message>
        <source>Loading file, please wait...</source>
        <translation>正在載入檔案，請稍候...</translation>
    </message>
    <message>
        <source>Error occur when playing file:</source>
        <translation>播放檔案時發生錯誤：</translation>
    </message>
    <message>
        <source>open file</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>backward</source>
        <translation>向後跳轉</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>向前跳轉</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>ScreenShot</source>
        <translation>螢幕截圖</translation>
    </message>
    <message>
        <source>change layout</source>
        <translation>切換版面配置</translation>
    </message>
    <message>
        <source>Convert &amp; Upload</source>
        <translation>轉換並上傳</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>已儲存至 %1</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>無法儲存 %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>volume (Up, Down; mute: M)</source>
        <translation>音量（上、下鍵；靜音：M）</translation>
    </message>
    <message>
        <source>position</source>
        <translation>播放位置</translation>
    </message>
    <message>
        <source>position (Left, Right: 10 seconds)</source>
        <translation>播放位置（左、右鍵：10 秒）</translation>
    </message>
    <message>
        <source>video</source>
        <translation>視訊</translation>
    </message>
    <message>
        <source>file name</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <source>elapsed and total time</source>
        <translation>已播放時間與總時間</translation>
    </message>
    <message>
        <source>logo</source>
        <translation>標誌</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>正在讀取</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>本地</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>遠端</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>內容</translation>
    </message>
    <message>
        <source>%1 large, %2 small</source>
        <translation>%1 大畫面，%2 小畫面</translation>
    </message>
    <message>
        <source>%1 beside %2</source>
        <translation>%1 與 %2 並排</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>開啟...</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>最近使用的檔案</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>版面配置</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Only recordings can be played.</source>
        <translation>只能播放錄製檔案。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a recording (.lumo file).</source>
        <translation>「%1」不是錄製檔案（.lumo 檔案）。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found in %2.</source>
        <translation>在 %2 中找不到「%1」。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file.</source>
        <translation>「%1」不是檔案。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <translation>無法讀取「%1」：%2。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a recording: it does not begin with a recording header.</source>
        <translation>「%1」不是錄製檔案：它不是以錄製檔頭開始。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: it cannot be read past byte %2 of %3.</source>
        <translation>「%1」已損毀：無法讀取第 %2 位元組之後的內容（共 %3 位元組）。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read.</source>
        <translation>無法讀取「%1」。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be played.</source>
        <translation>無法播放「%1」。</translation>
    </message>
    <message>
        <source>10 seconds back</source>
        <translation>後退 10 秒</translation>
    </message>
    <message>
        <source>10 seconds on</source>
        <translation>前進 10 秒</translation>
    </message>
    <message>
        <source>Louder</source>
        <translation>提高音量</translation>
    </message>
    <message>
        <source>Quieter</source>
        <translation>降低音量</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>靜音</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>離開全螢幕</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>%1 large, %2 and %3 small</source>
        <translation>%1 大畫面，%2 和 %3 小畫面</translation>
    </message>
    <message>
        <source>Resumed at %1 (Home: from the start)</source>
        <translation>從 %1 繼續播放（Home：從頭開始）</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>加快</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>放慢</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>正常速度</translation>
    </message>
    <message>
        <source>Next mark</source>
        <translation>下一個標記</translation>
    </message>
    <message>
        <source>Previous mark</source>
        <translation>上一個標記</translation>
    </message>
    <message>
        <source>From the start</source>
        <translation>從頭開始</translation>
    </message>
    <message>
        <source>Open a recording (%1)</source>
        <translation>開啟錄影檔 (%1)</translation>
    </message>
    <message>
        <source>Recently opened:</source>
        <translation>最近開啟：</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>下一個畫面</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>上一個畫面</translation>
    </message>
</context>
<context>
    <name>myListView</name>
    <message>
        <source>size:%1MB</source>
        <translation>大小：%1MB</translation>
    </message>
</context>
</TS>
