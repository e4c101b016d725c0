<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>CLoadingThread</name>
    <message>
        <source>Loading file,please wait...</source>
        <translation>ファイルを読み込んでいます。しばらくお待ちください...</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>ファイルを開けません。</translation>
    </message>
    <message>
        <source>Error file !</source>
        <translation>ファイルにエラーがあります。</translation>
    </message>
    <message numerus="yes">
        <source>Damaged: %1 bytes skipped</source>
        <translation>
            <numerusform>破損あり：%1 バイトをスキップしました</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Chapters</name>
    <message>
        <source>Near camera joined</source>
        <translation>自分側カメラ参加</translation>
    </message>
    <message>
        <source>Near camera left</source>
        <translation>自分側カメラ退出</translation>
    </message>
    <message>
        <source>Far camera joined</source>
        <translation>相手側カメラ参加</translation>
    </message>
    <message>
        <source>Far camera left</source>
        <translation>相手側カメラ退出</translation>
    </message>
    <message>
        <source>Content sharing started</source>
        <translation>コンテンツ共有開始</translation>
    </message>
    <message>
        <source>Content sharing stopped</source>
        <translation>コンテンツ共有終了</translation>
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
        <translation>変換とアップロード</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Conversion completed.</source>
        <translation>変換が完了しました。</translation>
    </message>
    <message>
        <source>Uploading completed.</source>
        <translation>アップロードが完了しました。</translation>
    </message>
    <message>
        <source>Uploading canceled.</source>
        <translation>アップロードをキャンセルしました。</translation>
    </message>
    <message>
        <source>Uploading failed.</source>
        <translation>アップロードに失敗しました。</translation>
    </message>
</context>
<context>
    <name>DestinationCheck</name>
    <message>
        <source>Choose a destination folder for the converted files.</source>
        <translation>変換したファイルの保存先フォルダーを選んでください。</translation>
    </message>
    <message>
        <source>The destination folder %1 does not exist. Choose another folder or create it.</source>
        <translation>保存先フォルダー %1 がありません。別のフォルダーを選ぶか、作成してください。</translation>
    </message>
    <message>
        <source>The destination %1 is a file, not a folder. Choose a folder.</source>
        <translation>保存先 %1 はフォルダーではなくファイルです。フォルダーを選んでください。</translation>
    </message>
    <message>
        <source>No files can be created in the destination folder %1: it is read-only or you may not write there. Choose another folder.</source>
        <translation>保存先フォルダー %1 にファイルを作成できません。読み取り専用か、書き込みが許可されていません。別のフォルダーを選んでください。</translation>
    </message>
    <message>
        <source>The destination folder %1 has %2 MB free, but this conversion needs about %3 MB. Free some space or choose another folder.</source>
        <translation>保存先フォルダー %1 の空き容量は %2 MB ですが、この変換には約 %3 MB 必要です。空き容量を増やすか、別のフォルダーを選んでください。</translation>
    </message>
    <message>
        <source>The destination folder %1 went away during the conversion; nothing was saved.</source>
        <translation>変換中に保存先フォルダー %1 がなくなりました。何も保存されていません。</translation>
    </message>
    <message>
        <source>The destination folder %1 stopped taking files during the conversion; nothing was saved.</source>
        <translation>変換中に保存先フォルダー %1 にファイルを作成できなくなりました。何も保存されていません。</translation>
    </message>
</context>
<context>
    <name>IfUploadManager</name>
    <message>
        <source>Zidadarero does not have permission to upload files to your account. Do you want to grant permission to Zidadarero?</source>
        <translation>Zidadarero にはお使いのアカウントへファイルをアップロードする権限がありません。Zidadarero に権限を付与しますか？</translation>
    </message>
    <message>
        <source>Connection time out</source>
        <translation>接続がタイムアウトしました</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>ネットワーク エラー。</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login Dropbox again!</source>
        <translation>ユーザー プロファイルに不整合があります。Dropbox にもう一度ログインしてください。</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login Google Drive again!</source>
        <translation>ユーザー プロファイルに不整合があります。Google Drive にもう一度ログインしてください。</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login YouTube again!</source>
        <translation>ユーザー プロファイルに不整合があります。YouTube にもう一度ログインしてください。</translation>
    </message>
    <message>
        <source>%1 refused the upload: the account&apos;s quota is used up. Free some space or try again later.</source>
        <translation>%1 がアップロードを拒否しました：アカウントの容量制限に達しました。空き容量を確保するか、後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>%1 refused the upload: too many requests in a short time, even after waiting. Try again later.</source>
        <translation>%1 がアップロードを拒否しました：短時間にリクエストが多すぎます (待機後も同様)。後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>This installation of the program has no client credentials for %1, so accounts cannot be linked and nothing can be uploaded there.

For whoever installs the program: register a client with %1 (the README explains how), then set %2 and %3, or %4 and %5 in the credentials file %6.</source>
        <translation>このプログラムのインストールには %1 のクライアント資格情報がないため、アカウントを連携できず、アップロードもできません。

プログラムをインストールする方へ：%1 でクライアントを登録し（方法は README にあります）、%2 と %3 を設定するか、資格情報ファイル %6 に %4 と %5 を設定してください。</translation>
    </message>
    <message>
        <source>%1 sent the request on to another site. It was not followed, so that the account&apos;s authorisation stays with %1.</source>
        <translation>%1 が要求を別のサイトへ転送しました。アカウントの認証情報を %1 の外に渡さないよう、転送先には接続しませんでした。</translation>
    </message>
</context>
<context>
    <name>LumoConvert</name>
    <message>
        <source>File information</source>
        <translation>ファイル情報</translation>
    </message>
    <message>
        <source>Video stream number:</source>
        <translation>ビデオ ストリーム数：</translation>
    </message>
    <message>
        <source>Video stream type:</source>
        <translation>ビデオ ストリームの種類：</translation>
    </message>
    <message>
        <source>Conversion Settings</source>
        <translation>変換の設定</translation>
    </message>
    <message>
        <source>File Source:</source>
        <translation>変換元ファイル：</translation>
    </message>
    <message>
        <source>Choose Destination:</source>
        <translation>保存先の選択：</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>出力形式：</translation>
    </message>
    <message>
        <source>Embed time label</source>
        <translation>時刻ラベルを埋め込む</translation>
    </message>
    <message>
        <source>Select layouts(If none selected, will be default):</source>
        <translation>レイアウトを選択してください (選択しない場合は既定のレイアウト)：</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>Select online services for sharing your items.</source>
        <translation>アイテムを共有するオンライン サービスを選択してください。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Destination search / Browse Destination:</source>
        <translation>保存先の検索 / 参照：</translation>
    </message>
    <message>
        <source>Single select!</source>
        <translation>1 つだけ選択できます。</translation>
    </message>
    <message>
        <source>Press Ctrl for multi-select!</source>
        <translation>複数選択するには Ctrl キーを押しながら選択してください。</translation>
    </message>
    <message>
        <source>Existing file</source>
        <translation>既存のファイル</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Should load a lumo file first.</source>
        <translation>先に Lumo ファイルを読み込んでください。</translation>
    </message>
    <message>
        <source>There is no more space of disk for conversion!</source>
        <translation>変換に必要なディスク領域が不足しています。</translation>
    </message>
    <message>
        <source>Parsing file:</source>
        <translation>ファイルを解析しています：</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>経過時間</translation>
    </message>
    <message>
        <source>Canceling:</source>
        <translation>キャンセルしています：</translation>
    </message>
    <message>
        <source>Transcoding file:</source>
        <translation>ファイルをトランスコードしています：</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>残り時間</translation>
    </message>
    <message>
        <source>Writing file:</source>
        <translation>ファイルを書き込んでいます：</translation>
    </message>
    <message>
        <source>File Converting Canceled !</source>
        <translation>ファイルの変換をキャンセルしました。</translation>
    </message>
    <message>
        <source>None file to be converted</source>
        <translation>変換するファイルがありません</translation>
    </message>
    <message>
        <source>Error file !</source>
        <translation>ファイルにエラーがあります。</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>ファイルを開けません。</translation>
    </message>
    <message>
        <source>Fail to convert file!</source>
        <translation>ファイルを変換できませんでした。</translation>
    </message>
    <message>
        <source>Wrong output directory.</source>
        <translation>出力先フォルダーが正しくありません。</translation>
    </message>
    <message>
        <source>Wrong input directory</source>
        <translation>入力フォルダーが正しくありません</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>予期しないエラー</translation>
    </message>
    <message>
        <source>Can&apos;t open layout.ini!</source>
        <translation>layout.ini を開けません。</translation>
    </message>
    <message>
        <source>Can&apos;t open directory of user&apos;s folder!</source>
        <translation>ユーザーのフォルダーを開けません。</translation>
    </message>
    <message>
        <source>There is no more space of disk with user&apos;s folder!</source>
        <translation>ユーザーのフォルダーにディスク領域が不足しています。</translation>
    </message>
    <message>
        <source>Fail to parse .lumo file!</source>
        <translation>.lumo ファイルを解析できませんでした。</translation>
    </message>
    <message>
        <source>Fail to build .mov file!</source>
        <translation>.mov ファイルを作成できませんでした。</translation>
    </message>
    <message>
        <source>Can&apos;t convert file with format H261.</source>
        <translation>H.261 形式のファイルは変換できません。</translation>
    </message>
    <message>
        <source>Converting %1, please wait...</source>
        <translation>%1 を変換しています。しばらくお待ちください...</translation>
    </message>
    <message>
        <source>Do you want to replace the file %1?</source>
        <translation>ファイル %1 を置き換えますか？</translation>
    </message>
    <message>
        <source>No local port is free for the conversion&apos;s progress.</source>
        <translation>変換の進行状況に使えるローカルポートが空いていません。</translation>
    </message>
    <message>
        <source>Memory limit:</source>
        <translation>メモリ上限：</translation>
    </message>
    <message>
        <source>Memory the conversion may use. The default is a quarter of this computer&apos;s memory, from 400 MB to 4096 MB.</source>
        <translation>変換が使用できるメモリ。既定値はこのコンピューターのメモリの 4 分の 1 (400 MB～4096 MB) です。</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>自分側</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>相手側</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>コンテンツ</translation>
    </message>
    <message>
        <source>The output file %1 cannot be created.</source>
        <translation>出力ファイル %1 を作成できません。</translation>
    </message>
    <message>
        <source>M4A (sound only)</source>
        <translation>M4A (音声のみ)</translation>
    </message>
    <message>
        <source>WAV (sound only)</source>
        <translation>WAV (音声のみ)</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>範囲：</translation>
    </message>
    <message>
        <source>From</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>To</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>start</source>
        <translation>先頭</translation>
    </message>
    <message>
        <source>end</source>
        <translation>末尾</translation>
    </message>
    <message>
        <source>Seconds, or [h:]mm:ss; empty: the whole recording</source>
        <translation>秒、または [h:]mm:ss。空欄：録画全体</translation>
    </message>
    <message>
        <source>Player position</source>
        <translation>プレーヤーの位置</translation>
    </message>
    <message>
        <source>From where the player is in this recording</source>
        <translation>このレコーディングでプレーヤーがいる位置から</translation>
    </message>
    <message>
        <source>The player is not playing this recording.</source>
        <translation>プレーヤーはこのレコーディングを再生していません。</translation>
    </message>
    <message>
        <source>%1 is not a time: write seconds, or [h:]mm:ss.</source>
        <translation>%1 は時刻ではありません。秒、または [h:]mm:ss で入力してください。</translation>
    </message>
    <message>
        <source>The range must start before it ends, within the recording (%1).</source>
        <translation>範囲は終了より前に始まり、録画の中 (%1) に収まる必要があります。</translation>
    </message>
    <message>
        <source>The range lies outside the recording.</source>
        <translation>範囲が録画の外にあります。</translation>
    </message>
    <message>
        <source>Converting %1 (%2 of %3), please wait...</source>
        <translation>%1 を変換しています (%2/%3)。しばらくお待ちください...</translation>
    </message>
    <message>
        <source>%1 recordings</source>
        <translation>%1 件の録画</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>converting</source>
        <translation>変換中</translation>
    </message>
    <message>
        <source>done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>LumoConvert_thread</name>
    <message>
        <source>Can&apos;t start the converter.</source>
        <translation>変換プログラムを起動できません。</translation>
    </message>
    <message>
        <source>None file to be converted</source>
        <translation>変換するファイルがありません</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>The username or password is incorrect</source>
        <translation>ユーザー名またはパスワードが正しくありません</translation>
    </message>
    <message>
        <source>LumoConvert.exe has been called by other application!</source>
        <translation>LumoConvert.exe は他のアプリケーションによって使用されています。</translation>
    </message>
    <message>
        <source>No files to upload!</source>
        <translation>アップロードするファイルがありません。</translation>
    </message>
    <message>
        <source>Should select effective services!</source>
        <translation>有効なサービスを選択してください。</translation>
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
        <translation>接続中</translation>
    </message>
    <message>
        <source>Request token...</source>
        <translation>トークンを要求しています...</translation>
    </message>
    <message>
        <source>Request token Failed!</source>
        <translation>トークンの要求に失敗しました。</translation>
    </message>
    <message>
        <source>Request token Complete!</source>
        <translation>トークンの要求が完了しました。</translation>
    </message>
</context>
<context>
    <name>RecordingMarks</name>
    <message>
        <source>Content shared at %1</source>
        <translation>%1 にコンテンツ共有開始</translation>
    </message>
    <message>
        <source>Content stopped at %1</source>
        <translation>%1 にコンテンツ共有終了</translation>
    </message>
    <message>
        <source>Far camera at %1</source>
        <translation>%1 に遠端カメラ</translation>
    </message>
    <message>
        <source>Far camera left at %1</source>
        <translation>%1 に遠端カメラ退出</translation>
    </message>
    <message>
        <source>Near camera at %1</source>
        <translation>%1 に近端カメラ</translation>
    </message>
    <message>
        <source>Near camera left at %1</source>
        <translation>%1 に近端カメラ退出</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>マーク</translation>
    </message>
</context>
<context>
    <name>ResultMessage</name>
    <message>
        <source>%1 files in %2</source>
        <translation>%2 内の %1 個のファイル</translation>
    </message>
    <message>
        <source>The recording is damaged: %1 bytes could not be read and were skipped.</source>
        <translation>録画が破損しています。%1 バイトを読み取れなかったため、スキップしました。</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
</context>
<context>
    <name>ServiceRow</name>
    <message>
        <source>Not linked</source>
        <translation>未リンク</translation>
    </message>
    <message>
        <source>Linked</source>
        <translation>リンク済み</translation>
    </message>
    <message>
        <source>Linked: %1</source>
        <translation>リンク済み：%1</translation>
    </message>
    <message>
        <source>Link…</source>
        <translation>連携…</translation>
    </message>
    <message>
        <source>Link a %1 account in the settings window</source>
        <translation>設定ウィンドウで %1 アカウントを連携します</translation>
    </message>
    <message>
        <source>Link %1</source>
        <translation>%1 を連携</translation>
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
        <translation>画像の設定</translation>
    </message>
    <message>
        <source>Upload Setting</source>
        <translation>アップロードの設定</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>Version %1

%2</source>
        <translation>バージョン %1

%2</translation>
    </message>
</context>
<context>
    <name>SettingsImage</name>
    <message>
        <source>Default file location</source>
        <translation>既定の保存場所</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>ファイル形式</translation>
    </message>
    <message>
        <source>Bitmaps(*.bmp)</source>
        <translation>ビットマップ (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG Image Files(*.jpg)</source>
        <translation>JPEG 画像ファイル (*.jpg)</translation>
    </message>
    <message>
        <source>Portable Network Graphics(*.png)</source>
        <translation>PNG 画像ファイル (*.png)</translation>
    </message>
    <message>
        <source>Destination search / Browse Destination:</source>
        <translation>保存先の検索 / 参照：</translation>
    </message>
</context>
<context>
    <name>SettingsUpload</name>
    <message>
        <source>Activate</source>
        <translation>有効化</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>リンク解除</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>フォルダー：</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>リンク</translation>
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
        <translation>ファイルのパスが長すぎるため、実行中のプログラムに渡せません：%1</translation>
    </message>
    <message>
        <source>You&apos;ve already opened this application!</source>
        <translation>このアプリケーションは既に起動しています。</translation>
    </message>
</context>
<context>
    <name>UiProgress</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Convert Files</source>
        <translation>ファイルの変換</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>変換中</translation>
    </message>
    <message>
        <source>Upload Files</source>
        <translation>ファイルのアップロード</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>アップロード中...</translation>
    </message>
</context>
<context>
    <name>UiYouTubeUpload</name>
    <message>
        <source>Upload to YouTube</source>
        <translation>YouTube にアップロード</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>キーワード</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>公開設定</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>公開</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>非公開</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Add the chapters to the description</source>
        <translation>チャプターを説明に追加</translation>
    </message>
</context>
<context>
    <name>UiYouTubeUploadItem</name>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>:</source>
        <translation>：</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>キーワード</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>公開設定</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>公開</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>非公開</translation>
    </message>
</context>
<context>
    <name>UploadManage</name>
    <message>
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>Select online services for sharing your items.</source>
        <translation>アイテムを共有するオンライン サービスを選択してください。</translation>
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
        <translation>ここにドラッグしてアイテムを追加します</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Support Service</source>
        <translation>対応サービス</translation>
    </message>
    <message>
        <source>to YouTube</source>
        <translation>YouTube へ</translation>
    </message>
    <message>
        <source>to Dropbox</source>
        <translation>Dropbox へ</translation>
    </message>
    <message>
        <source>to Google Drive</source>
        <translation>Google Drive へ</translation>
    </message>
    <message>
        <source>Preparing upload process.</source>
        <translation>アップロードを準備しています。</translation>
    </message>
    <message>
        <source>Preparing upload file: %1</source>
        <translation>ファイルのアップロードを準備しています：%1</translation>
    </message>
    <message>
        <source>Uploading file: %1</source>
        <translation>ファイルをアップロードしています：%1</translation>
    </message>
    <message>
        <source>Transporting file: %1</source>
        <translation>ファイルを転送しています：%1</translation>
    </message>
    <message>
        <source>Add files…</source>
        <translation>ファイルを追加…</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <source>Videos, pictures and recordings</source>
        <translation>動画、画像、録画</translation>
    </message>
</context>
<context>
    <name>dazidaz_player</name>
    <message>
        <source>Start Recording</source>
        <translation>録画開始</translation>
    </message>
    <message>
        <source>Start Export</source>
        <translation>エクスポート開始</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Lumo files (*.lumo)</source>
        <translation>Lumo ファイル (*.lumo)</translation>
    </message>
    <message>
        <source>Should load a lumo file first.</source>
        <translation>先に Lumo ファイルを読み込んでください。</translation>
    </message>
    <message>
        <source>Failed to play this file!</source>
        <translation>このファイルを再生できません。</translation>
    </message>
    <message>
        <source>Zidadarero is playing!</source>
        <translation>Zidadarero は再生中です。</translation>
    </message>
    <message>
        <source>Please stop playing first</source>
        <translation>先に再生を停止してください</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>ファイルを開けません。</translation>
    </message>
    <message>
        <source>LumoConvert.exe has been called by other application!</source>
        <translation>LumoConvert.exe は他のアプリケーションによって使用されています。</translation>
    </message>
    <message>
        <source>Loading file, please wait...</source>
        <translation>ファイルを読み込んでいます。しばらくお待ちください...</translation>
    </message>
    <message>
        <source>Error occur when playing file:</source>
        <translation>ファイルの再生中にエラーが発生しました：</translation>
    </message>
    <message>
        <source>open file</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>backward</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>ScreenShot</source>
        <translation>スナップショット</translation>
    </message>
    <message>
        <source>change layout</source>
        <translation>レイアウトの切り替え</translation>
    </message>
    <message>
        <source>Convert &amp; Upload</source>
        <translation>変換とアップロード</translation>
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
        <translation>%1 に保存しました</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>%1 を保存できませんでした</translation>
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
        <translation>音量 (上、下キー、ミュート：M)</translation>
    </message>
    <message>
        <source>position</source>
        <translation>再生位置</translation>
    </message>
    <message>
        <source>position (Left, Right: 10 seconds)</source>
        <translation>再生位置 (左、右キー：10 秒)</translation>
    </message>
    <message>
        <source>video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>file name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>elapsed and total time</source>
        <translation>経過時間と合計時間</translation>
    </message>
    <message>
        <source>logo</source>
        <translation>ロゴ</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>読み込み中</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>自分側</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>相手側</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>コンテンツ</translation>
    </message>
    <message>
        <source>%1 large, %2 small</source>
        <translation>%1 を大きく、%2 を小さく</translation>
    </message>
    <message>
        <source>%1 beside %2</source>
        <translation>%1 と %2 を横に並べて</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>開く...</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>最近使ったファイル</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>スナップショット</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Only recordings can be played.</source>
        <translation>再生できるのは録画ファイルだけです。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a recording (.lumo file).</source>
        <translation>「%1」は録画ファイル (.lumo ファイル) ではありません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found in %2.</source>
        <translation>「%1」が %2 に見つかりません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file.</source>
        <translation>「%1」はファイルではありません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <translation>「%1」を読み取れません：%2。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a recording: it does not begin with a recording header.</source>
        <translation>「%1」は録画ファイルではありません：録画ヘッダーで始まっていません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: it cannot be read past byte %2 of %3.</source>
        <translation>「%1」は破損しています：%3 バイト中 %2 バイト目以降を読み取れません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read.</source>
        <translation>「%1」を読み取れません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be played.</source>
        <translation>「%1」を再生できませんでした。</translation>
    </message>
    <message>
        <source>10 seconds back</source>
        <translation>10 秒戻る</translation>
    </message>
    <message>
        <source>10 seconds on</source>
        <translation>10 秒進む</translation>
    </message>
    <message>
        <source>Louder</source>
        <translation>音量を上げる</translation>
    </message>
    <message>
        <source>Quieter</source>
        <translation>音量を下げる</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>全画面表示を終了</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>%1 large, %2 and %3 small</source>
        <translation>%1 を大きく、%2 と %3 を小さく</translation>
    </message>
    <message>
        <source>Resumed at %1 (Home: from the start)</source>
        <translation>%1 から再開しました（Home：最初から）</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>速く</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>遅く</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>標準速度</translation>
    </message>
    <message>
        <source>Next mark</source>
        <translation>次のマーク</translation>
    </message>
    <message>
        <source>Previous mark</source>
        <translation>前のマーク</translation>
    </message>
    <message>
        <source>From the start</source>
        <translation>最初から</translation>
    </message>
    <message>
        <source>Open a recording (%1)</source>
        <translation>録画を開く (%1)</translation>
    </message>
    <message>
        <source>Recently opened:</source>
        <translation>最近開いたファイル:</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>次のコマ</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>前のコマ</translation>
    </message>
</context>
<context>
    <name>myListView</name>
    <message>
        <source>size:%1MB</source>
        <translation>サイズ：%1MB</translation>
    </message>
</context>
</TS>
