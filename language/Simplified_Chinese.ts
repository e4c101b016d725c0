<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CLoadingThread</name>
    <message>
        <source>Loading file,please wait...</source>
        <translation>正在加载文件，请稍候...</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>无法打开文件！</translation>
    </message>
    <message>
        <source>Error file !</source>
        <translation>文件错误！</translation>
    </message>
    <message numerus="yes">
        <source>Damaged: %1 bytes skipped</source>
        <translation>
            <numerusform>已损坏：跳过了 %1 字节</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Chapters</name>
    <message>
        <source>Near camera joined</source>
        <translation>本地摄像头加入</translation>
    </message>
    <message>
        <source>Near camera left</source>
        <translation>本地摄像头离开</translation>
    </message>
    <message>
        <source>Far camera joined</source>
        <translation>远端摄像头加入</translation>
    </message>
    <message>
        <source>Far camera left</source>
        <translation>远端摄像头离开</translation>
    </message>
    <message>
        <source>Content sharing started</source>
        <translation>内容共享开始</translation>
    </message>
    <message>
        <source>Content sharing stopped</source>
        <translation>内容共享结束</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
</context>
<context>
    <name>ConvertAndUpload</name>
    <message>
        <source>Convert &amp; Upload</source>
        <translation>转换并上传</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>转换</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Conversion completed.</source>
        <translation>转换完成。</translation>
    </message>
    <message>
        <source>Uploading completed.</source>
        <translation>上传完成。</translation>
    </message>
    <message>
        <source>Uploading canceled.</source>
        <translation>上传已取消。</translation>
    </message>
    <message>
        <source>Uploading failed.</source>
        <translation>上传失败。</translation>
    </message>
</context>
<context>
    <name>DestinationCheck</name>
    <message>
        <source>Choose a destination folder for the converted files.</source>
        <translation>请为转换后的文件选择目标文件夹。</translation>
    </message>
    <message>
        <source>The destination folder %1 does not exist. Choose another folder or create it.</source>
        <translation>目标文件夹 %1 不存在。请选择其他文件夹或创建它。</translation>
    </message>
    <message>
        <source>The destination %1 is a file, not a folder. Choose a folder.</source>
        <translation>目标 %1 是文件，不是文件夹。请选择文件夹。</translation>
    </message>
    <message>
        <source>No files can be created in the destination folder %1: it is read-only or you may not write there. Choose another folder.</source>
        <translation>无法在目标文件夹 %1 中创建文件：它是只读的，或您没有写入权限。请选择其他文件夹。</translation>
    </message>
    <message>
        <source>The destination folder %1 has %2 MB free, but this conversion needs about %3 MB. Free some space or choose another folder.</source>
        <translation>目标文件夹 %1 只有 %2 MB 可用空间，但此次转换约需 %3 MB。请释放一些空间或选择其他文件夹。</translation>
    </message>
    <message>
        <source>The destination folder %1 went away during the conversion; nothing was saved.</source>
        <translation>转换期间目标文件夹 %1 已不存在；未保存任何文件。</translation>
    </message>
    <message>
        <source>The destination folder %1 stopped taking files during the conversion; nothing was saved.</source>
        <translation>转换期间目标文件夹 %1 已无法再写入文件；未保存任何文件。</translation>
    </message>
</context>
<context>
    <name>IfUploadManager</name>
    <message>
        <source>Zidadarero does not have permission to upload files to your account. Do you want to grant permission to Zidadarero?</source>
        <translation>Zidadarero 没有将文件上传到您帐户的权限。是否授予 Zidadarero 权限？</translation>
    </message>
    <message>
        <source>Connection time out</source>
        <translation>连接超时</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>网络错误！</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login Dropbox again!</source>
        <translation>用户配置文件不一致，请重新登录 Dropbox！</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login Google Drive again!</source>
        <translation>用户配置文件不一致，请重新登录 Google Drive！</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login YouTube again!</source>
        <translation>用户配置文件不一致，请重新登录 YouTube！</translation>
    </message>
    <message>
        <source>%1 refused the upload: the account&apos;s quota is used up. Free some space or try again later.</source>
        <translation>%1 拒绝了上传：帐户配额已用完。请释放空间或稍后重试。</translation>
    </message>
    <message>
        <source>%1 refused the upload: too many requests in a short time, even after waiting. Try again later.</source>
        <translation>%1 拒绝了上传：短时间内请求过多，等待后仍然如此。请稍后重试。</translation>
    </message>
    <message>
        <source>This installation of the program has no client credentials for %1, so accounts cannot be linked and nothing can be uploaded there.

For whoever installs the program: register a client with %1 (the README explains how), then set %2 and %3, or %4 and %5 in the credentials file %6.</source>
        <translation>此程序的安装没有 %1 的客户端凭据，因此无法关联账户，也无法上传到该处。

致安装程序的人：请在 %1 注册客户端（README 中有说明），然后设置 %2 和 %3，或在凭据文件 %6 中设置 %4 和 %5。</translation>
    </message>
    <message>
        <source>%1 sent the request on to another site. It was not followed, so that the account&apos;s authorisation stays with %1.</source>
        <translation>%1 将请求转到了另一个网站。为使帐户授权只留在 %1，未跟随此转向。</translation>
    </message>
</context>
<context>
    <name>LumoConvert</name>
    <message>
        <source>File information</source>
        <translation>文件信息</translation>
    </message>
    <message>
        <source>Video stream number:</source>
        <translation>视频流数量：</translation>
    </message>
    <message>
        <source>Video stream type:</source>
        <translation>视频流类型：</translation>
    </message>
    <message>
        <source>Conversion Settings</source>
        <translation>转换设置</translation>
    </message>
    <message>
        <source>File Source:</source>
        <translation>源文件：</translation>
    </message>
    <message>
        <source>Choose Destination:</source>
        <translation>选择目标位置：</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>输出格式：</translation>
    </message>
    <message>
        <source>Embed time label</source>
        <translation>嵌入时间标签</translation>
    </message>
    <message>
        <source>Select layouts(If none selected, will be default):</source>
        <translation>选择布局（如未选择，将使用默认布局）：</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Select online services for sharing your items.</source>
        <translation>选择用于分享项目的在线服务。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Destination search / Browse Destination:</source>
        <translation>搜索 / 浏览目标位置：</translation>
    </message>
    <message>
        <source>Single select!</source>
        <translation>只能单选！</translation>
    </message>
    <message>
        <source>Press Ctrl for multi-select!</source>
        <translation>按住 Ctrl 键可多选！</translation>
    </message>
    <message>
        <source>Existing file</source>
        <translation>文件已存在</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Should load a lumo file first.</source>
        <translation>请先加载 Lumo 文件。</translation>
    </message>
    <message>
        <source>There is no more space of disk for conversion!</source>
        <translation>磁盘空间不足，无法转换！</translation>
    </message>
    <message>
        <source>Parsing file:</source>
        <translation>正在解析文件：</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>已用时间</translation>
    </message>
    <message>
        <source>Canceling:</source>
        <translation>正在取消：</translation>
    </message>
    <message>
        <source>Transcoding file:</source>
        <translation>正在转码文件：</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>剩余时间</translation>
    </message>
    <message>
        <source>Writing file:</source>
        <translation>正在写入文件：</translation>
    </message>
    <message>
        <source>File Converting Canceled !</source>
        <translation>文件转换已取消！</translation>
    </message>
    <message>
        <source>None file to be converted</source>
        <translation>没有要转换的文件</translation>
    </message>
    <message>
        <source>Error file !</source>
        <translation>文件错误！</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>无法打开文件！</translation>
    </message>
    <message>
        <source>Fail to convert file!</source>
        <translation>文件转换失败！</translation>
    </message>
    <message>
        <source>Wrong output directory.</source>
        <translation>输出目录错误。</translation>
    </message>
    <message>
        <source>Wrong input directory</source>
        <translation>输入目录错误</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>意外错误</translation>
    </message>
    <message>
        <source>Can&apos;t open layout.ini!</source>
        <translation>无法打开 layout.ini！</translation>
    </message>
    <message>
        <source>Can&apos;t open directory of user&apos;s folder!</source>
        <translation>无法打开用户文件夹！</translation>
    </message>
    <message>
        <source>There is no more space of disk with user&apos;s folder!</source>
        <translation>用户文件夹所在磁盘空间不足！</translation>
    </message>
    <message>
        <source>Fail to parse .lumo file!</source>
        <translation>解析 .lumo 文件失败！</translation>
    </message>
    <message>
        <source>Fail to build .mov file!</source>
        <translation>生成 .mov 文件失败！</translation>
    </message>
    <message>
        <source>Can&apos;t convert file with format H261.</source>
        <translation>无法转换 H.261 格式的文件。</translation>
    </message>
    <message>
        <source>Converting %1, please wait...</source>
        <translation>正在转换 %1，请稍候...</translation>
    </message>
    <message>
        <source>Do you want to replace the file %1?</source>
        <translation>是否替换文件 %1？</translation>
    </message>
    <message>
        <source>No local port is free for the conversion&apos;s progress.</source>
        <translation>没有可用于转换进度的空闲本地端口。</translation>
    </message>
    <message>
        <source>Memory limit:</source>
        <translation>内存上限：</translation>
    </message>
    <message>
        <source>Memory the conversion may use. The default is a quarter of this computer&apos;s memory, from 400 MB to 4096 MB.</source>
        <translation>转换可使用的内存。默认为本机内存的四分之一，介于 400 MB 与 4096 MB 之间。</translation>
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
        <translation>远端</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>The output file %1 cannot be created.</source>
        <translation>无法创建输出文件 %1。</translation>
    </message>
    <message>
        <source>M4A (sound only)</source>
        <translation>M4A（仅声音）</translation>
    </message>
    <message>
        <source>WAV (sound only)</source>
        <translation>WAV（仅声音）</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>范围：</translation>
    </message>
    <message>
        <source>From</source>
        <translation>从</translation>
    </message>
    <message>
        <source>To</source>
        <translation>到</translation>
    </message>
    <message>
        <source>start</source>
        <translation>开头</translation>
    </message>
    <message>
        <source>end</source>
        <translation>结尾</translation>
    </message>
    <message>
        <source>Seconds, or [h:]mm:ss; empty: the whole recording</source>
        <translation>秒，或 [h:]mm:ss；留空：整个录制</translation>
    </message>
    <message>
        <source>Player position</source>
        <translation>播放器位置</translation>
    </message>
    <message>
        <source>From where the player is in this recording</source>
        <translation>从播放器在此录制中的位置开始</translation>
    </message>
    <message>
        <source>The player is not playing this recording.</source>
        <translation>播放器没有在播放此录制。</translation>
    </message>
    <message>
        <source>%1 is not a time: write seconds, or [h:]mm:ss.</source>
        <translation>%1 不是时间：请输入秒数，或 [h:]mm:ss。</translation>
    </message>
    <message>
        <source>The range must start before it ends, within the recording (%1).</source>
        <translation>范围必须在结束之前开始，并位于录制之内（%1）。</translation>
    </message>
    <message>
        <source>The range lies outside the recording.</source>
        <translation>范围超出了录制。</translation>
    </message>
    <message>
        <source>Converting %1 (%2 of %3), please wait...</source>
        <translation>正在转换 %1（第 %2 个，共 %3 个），请稍候...</translation>
    </message>
    <message>
        <source>%1 recordings</source>
        <translation>%1 个录制</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>converting</source>
        <translation>正在转换</translation>
    </message>
    <message>
        <source>done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失败</translation>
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
        <translation>无法启动转换程序。</translation>
    </message>
    <message>
        <source>None file to be converted</source>
        <translation>没有要转换的文件</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>The username or password is incorrect</source>
        <translation>用户名或密码不正确</translation>
    </message>
    <message>
        <source>LumoConvert.exe has been called by other application!</source>
        <translation>LumoConvert.exe 已被其他应用程序调用！</translation>
    </message>
    <message>
        <source>No files to upload!</source>
        <translation>没有要上传的文件！</translation>
    </message>
    <message>
        <source>Should select effective services!</source>
        <translation>请选择有效的服务！</translation>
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
        <translation>正在连接</translation>
    </message>
    <message>
        <source>Request token...</source>
        <translation>正在请求令牌...</translation>
    </message>
    <message>
        <source>Request token Failed!</source>
        <translation>请求令牌失败！</translation>
    </message>
    <message>
        <source>Request token Complete!</source>
        <translation>请求令牌完成！</translation>
    </message>
</context>
<context>
    <name>RecordingMarks</name>
    <message>
        <source>Content shared at %1</source>
        <translation>于 %1 开始共享内容</translation>
    </message>
    <message>
        <source>Content stopped at %1</source>
        <translation>于 %1 停止共享内容</translation>
    </message>
    <message>
        <source>Far camera at %1</source>
        <translation>远端摄像机于 %1</translation>
    </message>
    <message>
        <source>Far camera left at %1</source>
        <translation>远端摄像机于 %1 离开</translation>
    </message>
    <message>
        <source>Near camera at %1</source>
        <translation>本地摄像机于 %1</translation>
    </message>
    <message>
        <source>Near camera left at %1</source>
        <translation>本地摄像机于 %1 离开</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>标记</translation>
    </message>
</context>
<context>
    <name>ResultMessage</name>
    <message>
        <source>%1 files in %2</source>
        <translation>%2 中的 %1 个文件</translation>
    </message>
    <message>
        <source>The recording is damaged: %1 bytes could not be read and were skipped.</source>
        <translation>录像文件已损坏：有 %1 个字节无法读取，已跳过。</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>打开文件夹</translation>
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
        <translation>未关联</translation>
    </message>
    <message>
        <source>Linked</source>
        <translation>已关联</translation>
    </message>
    <message>
        <source>Linked: %1</source>
        <translation>已关联：%1</translation>
    </message>
    <message>
        <source>Link…</source>
        <translation>关联…</translation>
    </message>
    <message>
        <source>Link a %1 account in the settings window</source>
        <translation>在设置窗口中关联 %1 账户</translation>
    </message>
    <message>
        <source>Link %1</source>
        <translation>关联 %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Image Setting</source>
        <translation>图像设置</translation>
    </message>
    <message>
        <source>Upload Setting</source>
        <translation>上传设置</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>默认文件位置</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>文件格式</translation>
    </message>
    <message>
        <source>Bitmaps(*.bmp)</source>
        <translation>位图 (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG Image Files(*.jpg)</source>
        <translation>JPEG 图像文件 (*.jpg)</translation>
    </message>
    <message>
        <source>Portable Network Graphics(*.png)</source>
        <translation>PNG 图像文件 (*.png)</translation>
    </message>
    <message>
        <source>Destination search / Browse Destination:</source>
        <translation>搜索 / 浏览目标位置：</translation>
    </message>
</context>
<context>
    <name>SettingsUpload</name>
    <message>
        <source>Activate</source>
        <translation>激活</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>取消关联</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>文件夹：</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>关联</translation>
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
        <translation>文件路径太长，无法传递给正在运行的程序：
%1</translation>
    </message>
    <message>
        <source>You&apos;ve already opened this application!</source>
        <translation>您已经打开了此应用程序！</translation>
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
        <translation>转换文件</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>正在转换</translation>
    </message>
    <message>
        <source>Upload Files</source>
        <translation>上传文件</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>正在上传...</translation>
    </message>
</context>
<context>
    <name>UiYouTubeUpload</name>
    <message>
        <source>Upload to YouTube</source>
        <translation>上传到 YouTube</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>关键字</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>公开</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>私有</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Add the chapters to the description</source>
        <translation>将章节添加到说明</translation>
    </message>
</context>
<context>
    <name>UiYouTubeUploadItem</name>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>:</source>
        <translation>：</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>关键字</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>公开</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>私有</translation>
    </message>
</context>
<context>
    <name>UploadManage</name>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Select online services for sharing your items.</source>
        <translation>选择用于分享项目的在线服务。</translation>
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
        <translation>将项目拖到此框中即可添加</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Support Service</source>
        <translation>支持的服务</translation>
    </message>
    <message>
        <source>to YouTube</source>
        <translation>到 YouTube</translation>
    </message>
    <message>
        <source>to Dropbox</source>
        <translation>到 Dropbox</translation>
    </message>
    <message>
        <source>to Google Drive</source>
        <translation>到 Google Drive</translation>
    </message>
    <message>
        <source>Preparing upload process.</source>
        <translation>正在准备上传。</translation>
    </message>
    <message>
        <source>Preparing upload file: %1</source>
        <translation>正在准备上传文件：%1</translation>
    </message>
    <message>
        <source>Uploading file: %1</source>
        <translation>正在上传文件：%1</translation>
    </message>
    <message>
        <source>Transporting file: %1</source>
        <translation>正在传输文件：%1</translation>
    </message>
    <message>
        <source>Add files…</source>
        <translation>添加文件…</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>Videos, pictures and recordings</source>
        <translation>视频、图片和录像文件</translation>
    </message>
</context>
<context>
    <name>dazidaz_player</name>
    <message>
        <source>Start Recording</source>
        <translation>开始录制</translation>
    </message>
    <message>
        <source>Start Export</source>
        <translation>开始导出</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Lumo files (*.lumo)</source>
        <translation>Lumo 文件 (*.lumo)</translation>
    </message>
    <message>
        <source>Should load a lumo file first.</source>
        <translation>请先加载 Lumo 文件。</translation>
    </message>
    <message>
        <source>Failed to play this file!</source>
        <translation>无法播放此文件！</translation>
    </message>
    <message>
        <source>Zidadarero is playing!</source>
        <translation>Zidadarero 正在播放！</translation>
    </message>
    <message>
        <source>Please stop playing first</source>
        <translation>请先停止播放</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>无法打开文件！</translation>
    </message>
    <message>
        <source>LumoConvert.exe has been called by other application!</source>
        <translation>LumoConvert.exe 已被其他应用程序调用！</translation>
    </message>
    <message>
        <source>Loading file, please wait...</source>
        <translation>正在加载文件，请稍候...</translation>
    </message>
    <message>
        <source>Error occur when playing file:</source>
        <translation>播放文件时出错：</translation>
    </message>
    <message>
        <source>open file</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>backward</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>前进</translation>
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
        <translation>暂停</translation>
    </message>
    <message>
        <source>ScreenShot</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>change layout</source>
        <translation>切换布局</translation>
    </message>
    <message>
        <source>Convert &amp; Upload</source>
        <translation>转换并上传</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>已保存到 %1</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>无法保存 %1</translation>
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
        <translation>音量（上、下键；静音：M）</translation>
    </message>
    <message>
        <source>position</source>
        <translation>播放位置</translation>
    </message>
    <message>
        <source>position (Left, Right: 10 seconds)</source>
        <translation>播放位置（左、右键：10 秒）</translation>
    </message>
    <message>
        <source>video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>file name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>elapsed and total time</source>
        <translation>已播放时间和总时间</translation>
    </message>
    <message>
        <source>logo</source>
        <translation>徽标</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>正在读取</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>本地</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>远端</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>%1 large, %2 small</source>
        <translation>%1 大画面，%2 小画面</translation>
    </message>
    <message>
        <source>%1 beside %2</source>
        <translation>%1 与 %2 并排</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>打开...</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>最近的文件</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>布局</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Only recordings can be played.</source>
        <translation>只能播放录制文件。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a recording (.lumo file).</source>
        <translation>“%1”不是录制文件（.lumo 文件）。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found in %2.</source>
        <translation>在 %2 中找不到“%1”。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file.</source>
        <translation>“%1”不是文件。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <translation>无法读取“%1”：%2。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a recording: it does not begin with a recording header.</source>
        <translation>“%1”不是录制文件：它不是以录制文件头开始的。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: it cannot be read past byte %2 of %3.</source>
        <translation>“%1”已损坏：无法读取第 %2 字节之后的内容（共 %3 字节）。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read.</source>
        <translation>无法读取“%1”。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be played.</source>
        <translation>无法播放“%1”。</translation>
    </message>
    <message>
        <source>10 seconds back</source>
        <translation>后退 10 秒</translation>
    </message>
    <message>
        <source>10 seconds on</source>
        <translation>前进 10 秒</translation>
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
        <translation>静音</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>退出全屏</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>%1 large, %2 and %3 small</source>
        <translation>%1 大画面，%2 和 %3 小画面</translation>
    </message>
    <message>
        <source>Resumed at %1 (Home: from the start)</source>
        <translation>从 %1 继续播放（Home：从头开始）</translation>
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
        <translation>下一个标记</translation>
    </message>
    <message>
        <source>Previous mark</source>
        <translation>上一个标记</translation>
    </message>
    <message>
        <source>From the start</source>
        <translation>从头开始</translation>
    </message>
    <message>
        <source>Open a recording (%1)</source>
        <translation>打开录像文件 (%1)</translation>
    </message>
    <message>
        <source>Recently opened:</source>
        <translation>最近打开：</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>下一个画面</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>上一个画面</translation>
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
