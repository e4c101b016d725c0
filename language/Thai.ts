<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name>CLoadingThread</name>
    <message>
        <source>Loading file,please wait...</source>
        <translation>กำลังโหลดไฟล์ โปรดรอสักครู่...</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>ไม่สามารถเปิดไฟล์ได้!</translation>
    </message>
    <message>
        <source>Error file !</source>
        <translation>ไฟล์มีข้อผิดพลาด!</translation>
    </message>
    <message numerus="yes">
        <source>Damaged: %1 bytes skipped</source>
        <translation>
            <numerusform>เสียหาย: ข้ามไป %1 ไบต์</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Chapters</name>
    <message>
        <source>Near camera joined</source>
        <translation>กล้องฝั่งตนเองเข้าร่วม</translation>
    </message>
    <message>
        <source>Near camera left</source>
        <translation>กล้องฝั่งตนเองออกไป</translation>
    </message>
    <message>
        <source>Far camera joined</source>
        <translation>กล้องฝั่งคู่สนทนาเข้าร่วม</translation>
    </message>
    <message>
        <source>Far camera left</source>
        <translation>กล้องฝั่งคู่สนทนาออกไป</translation>
    </message>
    <message>
        <source>Content sharing started</source>
        <translation>เริ่มแชร์เนื้อหา</translation>
    </message>
    <message>
        <source>Content sharing stopped</source>
        <translation>หยุดแชร์เนื้อหา</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>เริ่มต้น</translation>
    </message>
</context>
<context>
    <name>ConvertAndUpload</name>
    <message>
        <source>Convert &amp; Upload</source>
        <translation>แปลงและอัปโหลด</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>แปลง</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>อัปโหลด</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Conversion completed.</source>
        <translation>แปลงเสร็จสมบูรณ์</translation>
    </message>
    <message>
        <source>Uploading completed.</source>
        <translation>อัปโหลดเสร็จสมบูรณ์</translation>
    </message>
    <message>
        <source>Uploading canceled.</source>
        <translation>ยกเลิกการอัปโหลดแล้ว</translation>
    </message>
    <message>
        <source>Uploading failed.</source>
        <translation>อัปโหลดไม่สำเร็จ</translation>
    </message>
</context>
<context>
    <name>DestinationCheck</name>
    <message>
        <source>Choose a destination folder for the converted files.</source>
        <translation>โปรดเลือกโฟลเดอร์ปลายทางสำหรับไฟล์ที่แปลงแล้ว</translation>
    </message>
    <message>
        <source>The destination folder %1 does not exist. Choose another folder or create it.</source>
        <translation>ไม่มีโฟลเดอร์ปลายทาง %1 โปรดเลือกโฟลเดอร์อื่นหรือสร้างโฟลเดอร์นี้</translation>
    </message>
    <message>
        <source>The destination %1 is a file, not a folder. Choose a folder.</source>
        <translation>ปลายทาง %1 เป็นไฟล์ ไม่ใช่โฟลเดอร์ โปรดเลือกโฟลเดอร์</translation>
    </message>
    <message>
        <source>No files can be created in the destination folder %1: it is read-only or you may not write there. Choose another folder.</source>
        <translation>ไม่สามารถสร้างไฟล์ในโฟลเดอร์ปลายทาง %1 ได้ เนื่องจากเป็นแบบอ่านอย่างเดียวหรือคุณไม่มีสิทธิ์เขียน โปรดเลือกโฟลเดอร์อื่น</translation>
    </message>
    <message>
        <source>The destination folder %1 has %2 MB free, but this conversion needs about %3 MB. Free some space or choose another folder.</source>
        <translation>โฟลเดอร์ปลายทาง %1 มีพื้นที่ว่าง %2 MB แต่การแปลงนี้ต้องใช้ประมาณ %3 MB โปรดเพิ่มพื้นที่ว่างหรือเลือกโฟลเดอร์อื่น</translation>
    </message>
    <message>
        <source>The destination folder %1 went away during the conversion; nothing was saved.</source>
        <translation>โฟลเดอร์ปลายทาง %1 หายไประหว่างการแปลง ไม่มีสิ่งใดถูกบันทึก</translation>
    </message>
    <message>
        <source>The destination folder %1 stopped taking files during the conversion; nothing was saved.</source>
        <translation>โฟลเดอร์ปลายทาง %1 ไม่รับไฟล์อีกต่อไประหว่างการแปลง ไม่มีสิ่งใดถูกบันทึก</translation>
    </message>
</context>
<context>
    <name>IfUploadManager</name>
    <message>
        <source>Zidadarero does not have permission to upload files to your account. Do you want to grant permission to Zidadarero?</source>
        <translation>Zidadarero ไม่มีสิทธิ์อัปโหลดไฟล์ไปยังบัญชีของคุณ คุณต้องการให้สิทธิ์แก่ Zidadarero หรือไม่?</translation>
    </message>
    <message>
        <source>Connection time out</source>
        <translation>การเชื่อมต่อหมดเวลา</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>เครือข่ายผิดพลาด!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login Dropbox again!</source>
        <translation>โปรไฟล์ผู้ใช้ไม่สอดคล้องกัน โปรดเข้าสู่ระบบ Dropbox อีกครั้ง!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login Google Drive again!</source>
        <translation>โปรไฟล์ผู้ใช้ไม่สอดคล้องกัน โปรดเข้าสู่ระบบ Google Drive อีกครั้ง!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login YouTube again!</source>
        <translation>โปรไฟล์ผู้ใช้ไม่สอดคล้องกัน โปรดเข้าสู่ระบบ YouTube อีกครั้ง!</translation>
    </message>
    <message>
        <source>%1 refused the upload: the account&apos;s quota is used up. Free some space or try again later.</source>
        <translation>%1 ปฏิเสธการอัปโหลด: โควตาของบัญชีหมดแล้ว โปรดเพิ่มพื้นที่ว่างหรือลองอีกครั้งในภายหลัง</translation>
    </message>
    <message>
        <source>%1 refused the upload: too many requests in a short time, even after waiting. Try again later.</source>
        <translation>%1 ปฏิเสธการอัปโหลด: มีคำขอมากเกินไปในเวลาสั้น ๆ แม้จะรอแล้วก็ตาม โปรดลองอีกครั้งในภายหลัง</translation>
    </message>
    <message>
        <source>This installation of the program has no client credentials for %1, so accounts cannot be linked and nothing can be uploaded there.

For whoever installs the program: register a client with %1 (the README explains how), then set %2 and %3, or %4 and %5 in the credentials file %6.</source>
        <translation>การติดตั้งโปรแกรมนี้ไม่มีข้อมูลรับรองไคลเอนต์สำหรับ %1 จึงเชื่อมโยงบัญชีและอัปโหลดไปที่นั่นไม่ได้

สำหรับผู้ติดตั้งโปรแกรม: ลงทะเบียนไคลเอนต์กับ %1 (README อธิบายวิธีไว้) แล้วตั้งค่า %2 และ %3 หรือ %4 และ %5 ในไฟล์ข้อมูลรับรอง %6</translation>
    </message>
    <message>
        <source>%1 sent the request on to another site. It was not followed, so that the account&apos;s authorisation stays with %1.</source>
        <translation>%1 ส่งคำขอต่อไปยังเว็บไซต์อื่น ระบบไม่ได้ติดตามไป เพื่อให้สิทธิ์ของบัญชีอยู่กับ %1 เท่านั้น</translation>
    </message>
</context>
<context>
    <name>LumoConvert</name>
    <message>
        <source>File information</source>
        <translation>ข้อมูลไฟล์</translation>
    </message>
    <message>
        <source>Video stream number:</source>
        <translation>จำนวนสตรีมวิดีโอ:</translation>
    </message>
    <message>
        <source>Video stream type:</source>
        <translation>ประเภทสตรีมวิดีโอ:</translation>
    </message>
    <message>
        <source>Conversion Settings</source>
        <translation>การตั้งค่าการแปลง</translation>
    </message>
    <message>
        <source>File Source:</source>
        <translation>ไฟล์ต้นฉบับ:</translation>
    </message>
    <message>
        <source>Choose Destination:</source>
        <translation>เลือกปลายทาง:</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>รูปแบบเอาต์พุต:</translation>
    </message>
    <message>
        <source>Embed time label</source>
        <translation>ฝังป้ายเวลา</translation>
    </message>
    <message>
        <source>Select layouts(If none selected, will be default):</source>
        <translation>เลือกเลย์เอาต์ (หากไม่เลือก จะใช้ค่าเริ่มต้น):</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>อัปโหลด</translation>
    </message>
    <message>
        <source>Select online services for sharing your items.</source>
        <translation>เลือกบริการออนไลน์สำหรับแชร์รายการของคุณ</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>Destination search / Browse Destination:</source>
        <translation>ค้นหา / เลือกปลายทาง:</translation>
    </message>
    <message>
        <source>Single select!</source>
        <translation>เลือกได้เพียงรายการเดียว!</translation>
    </message>
    <message>
        <source>Press Ctrl for multi-select!</source>
        <translation>กด Ctrl ค้างไว้เพื่อเลือกหลายรายการ!</translation>
    </message>
    <message>
        <source>Existing file</source>
        <translation>มีไฟล์อยู่แล้ว</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>Should load a lumo file first.</source>
        <translation>โปรดโหลดไฟล์ Lumo ก่อน</translation>
    </message>
    <message>
        <source>There is no more space of disk for conversion!</source>
        <translation>พื้นที่ดิสก์ไม่เพียงพอสำหรับการแปลง!</translation>
    </message>
    <message>
        <source>Parsing file:</source>
        <translation>กำลังวิเคราะห์ไฟล์:</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>เวลาที่ผ่านไป</translation>
    </message>
    <message>
        <source>Canceling:</source>
        <translation>กำลังยกเลิก:</translation>
    </message>
    <message>
        <source>Transcoding file:</source>
        <translation>กำลังแปลงรหัสไฟล์:</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>เวลาที่เหลือ</translation>
    </message>
    <message>
        <source>Writing file:</source>
        <translation>กำลังเขียนไฟล์:</translation>
    </message>
    <message>
        <source>File Converting Canceled !</source>
        <translation>ยกเลิกการแปลงไฟล์แล้ว!</translation>
    </message>
    <message>
        <source>None file to be converted</source>
        <translation>ไม่มีไฟล์ที่จะแปลง</translation>
    </message>
    <message>
        <source>Error file !</source>
        <translation>ไฟล์มีข้อผิดพลาด!</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>ไม่สามารถเปิดไฟล์ได้!</translation>
    </message>
    <message>
        <source>Fail to convert file!</source>
        <translation>แปลงไฟล์ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Wrong output directory.</source>
        <translation>ไดเรกทอรีเอาต์พุตไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Wrong input directory</source>
        <translation>ไดเรกทอรีอินพุตไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>ข้อผิดพลาดที่ไม่คาดคิด</translation>
    </message>
    <message>
        <source>Can&apos;t open layout.ini!</source>
        <translation>ไม่สามารถเปิด layout.ini ได้!</translation>
    </message>
    <message>
        <source>Can&apos;t open directory of user&apos;s folder!</source>
        <translation>ไม่สามารถเปิดโฟลเดอร์ของผู้ใช้ได้!</translation>
    </message>
    <message>
        <source>There is no more space of disk with user&apos;s folder!</source>
        <translation>พื้นที่ดิสก์ในโฟลเดอร์ของผู้ใช้ไม่เพียงพอ!</translation>
    </message>
    <message>
        <source>Fail to parse .lumo file!</source>
        <translation>วิเคราะห์ไฟล์ .lumo ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Fail to build .mov file!</source>
        <translation>สร้างไฟล์ .mov ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Can&apos;t convert file with format H261.</source>
        <translation>ไม่สามารถแปลงไฟล์รูปแบบ H.261 ได้</translation>
    </message>
    <message>
        <source>Converting %1, please wait...</source>
        <translation>กำลังแปลง %1 โปรดรอสักครู่...</translation>
    </message>
    <message>
        <source>Do you want to replace the file %1?</source>
        <translation>คุณต้องการแทนที่ไฟล์ %1 หรือไม่</translation>
    </message>
    <message>
        <source>No local port is free for the conversion&apos;s progress.</source>
        <translation>ไม่มีพอร์ตภายในเครื่องว่างสำหรับความคืบหน้าของการแปลง</translation>
    </message>
    <message>
        <source>Memory limit:</source>
        <translation>ขีดจำกัดหน่วยความจำ:</translation>
    </message>
    <message>
        <source>Memory the conversion may use. The default is a quarter of this computer&apos;s memory, from 400 MB to 4096 MB.</source>
        <translation>หน่วยความจำที่การแปลงใช้ได้ ค่าเริ่มต้นคือหนึ่งในสี่ของหน่วยความจำของคอมพิวเตอร์นี้ ตั้งแต่ 400 MB ถึง 4096 MB</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>ฝั่งตนเอง</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>ฝั่งคู่สนทนา</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>เนื้อหา</translation>
    </message>
    <message>
        <source>The output file %1 cannot be created.</source>
        <translation>ไม่สามารถสร้างไฟล์ผลลัพธ์ %1 ได้</translation>
    </message>
    <message>
        <source>M4A (sound only)</source>
        <translation>M4A (เสียงเท่านั้น)</translation>
    </message>
    <message>
        <source>WAV (sound only)</source>
        <translation>WAV (เสียงเท่านั้น)</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>ช่วงเวลา:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>จาก</translation>
    </message>
    <message>
        <source>To</source>
        <translation>ถึง</translation>
    </message>
    <message>
        <source>start</source>
        <translation>ต้น</translation>
    </message>
    <message>
        <source>end</source>
        <translation>ท้าย</translation>
    </message>
    <message>
        <source>Seconds, or [h:]mm:ss; empty: the whole recording</source>
        <translation>วินาที หรือ [ชม.:]นน:วว ว่างไว้: ทั้งการบันทึก</translation>
    </message>
    <message>
        <source>Player position</source>
        <translation>ตำแหน่งของเครื่องเล่น</translation>
    </message>
    <message>
        <source>From where the player is in this recording</source>
        <translation>จากตำแหน่งที่เครื่องเล่นอยู่ในการบันทึกนี้</translation>
    </message>
    <message>
        <source>The player is not playing this recording.</source>
        <translation>เครื่องเล่นไม่ได้เล่นการบันทึกนี้</translation>
    </message>
    <message>
        <source>%1 is not a time: write seconds, or [h:]mm:ss.</source>
        <translation>%1 ไม่ใช่เวลา: ให้พิมพ์เป็นวินาที หรือ [ชม.:]นน:วว</translation>
    </message>
    <message>
        <source>The range must start before it ends, within the recording (%1).</source>
        <translation>ช่วงเวลาต้องเริ่มก่อนสิ้นสุด และอยู่ภายในการบันทึก (%1)</translation>
    </message>
    <message>
        <source>The range lies outside the recording.</source>
        <translation>ช่วงเวลาอยู่นอกการบันทึก</translation>
    </message>
    <message>
        <source>Converting %1 (%2 of %3), please wait...</source>
        <translation>กำลังแปลง %1 (%2 จาก %3) โปรดรอสักครู่...</translation>
    </message>
    <message>
        <source>%1 recordings</source>
        <translation>การบันทึก %1 รายการ</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>รอ</translation>
    </message>
    <message>
        <source>converting</source>
        <translation>กำลังแปลง</translation>
    </message>
    <message>
        <source>done</source>
        <translation>เสร็จ</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>ล้มเหลว</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>ยกเลิกแล้ว</translation>
    </message>
</context>
<context>
    <name>LumoConvert_thread</name>
    <message>
        <source>Can&apos;t start the converter.</source>
        <translation>ไม่สามารถเริ่มโปรแกรมแปลงได้</translation>
    </message>
    <message>
        <source>None file to be converted</source>
        <translation>ไม่มีไฟล์ที่จะแปลง</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>The username or password is incorrect</source>
        <translation>ชื่อผู้ใช้หรือรหัสผ่านไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>LumoConvert.exe has been called by other application!</source>
        <translation>LumoConvert.exe ถูกเรียกใช้โดยแอปพลิเคชันอื่นแล้ว!</translation>
    </message>
    <message>
        <source>No files to upload!</source>
        <translation>ไม่มีไฟล์ที่จะอัปโหลด!</translation>
    </message>
    <message>
        <source>Should select effective services!</source>
        <translation>โปรดเลือกบริการที่ใช้งานได้!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>กำลังเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Request token...</source>
        <translation>กำลังขอโทเค็น...</translation>
    </message>
    <message>
        <source>Request token Failed!</source>
        <translation>ขอโทเค็นไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Request token Complete!</source>
        <translation>ขอโทเค็นเสร็จสมบูรณ์!</translation>
    </message>
</context>
<context>
    <name>RecordingMarks</name>
    <message>
        <source>Content shared at %1</source>
        <translation>เริ่มแชร์เนื้อหาที่ %1</translation>
    </message>
    <message>
        <source>Content stopped at %1</source>
        <translation>หยุดแชร์เนื้อหาที่ %1</translation>
    </message>
    <message>
        <source>Far camera at %1</source>
        <translation>กล้องฝั่งไกลที่ %1</translation>
    </message>
    <message>
        <source>Far camera left at %1</source>
        <translation>กล้องฝั่งไกลออกที่ %1</translation>
    </message>
    <message>
        <source>Near camera at %1</source>
        <translation>กล้องฝั่งใกล้ที่ %1</translation>
    </message>
    <message>
        <source>Near camera left at %1</source>
        <translation>กล้องฝั่งใกล้ออกที่ %1</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>เครื่องหมาย</translation>
    </message>
</context>
<context>
    <name>ResultMessage</name>
    <message>
        <source>%1 files in %2</source>
        <translation>%1 ไฟล์ใน %2</translation>
    </message>
    <message>
        <source>The recording is damaged: %1 bytes could not be read and were skipped.</source>
        <translation>ไฟล์บันทึกเสียหาย: อ่านไม่ได้ %1 ไบต์และได้ข้ามไป</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>เปิดโฟลเดอร์</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>เล่น</translation>
    </message>
</context>
<context>
    <name>ServiceRow</name>
    <message>
        <source>Not linked</source>
        <translation>ยังไม่ได้เชื่อมโยง</translation>
    </message>
    <message>
        <source>Linked</source>
        <translation>เชื่อมโยงแล้ว</translation>
    </message>
    <message>
        <source>Linked: %1</source>
        <translation>เชื่อมโยงแล้ว: %1</translation>
    </message>
    <message>
        <source>Link…</source>
        <translation>เชื่อมโยง…</translation>
    </message>
    <message>
        <source>Link a %1 account in the settings window</source>
        <translation>เชื่อมโยงบัญชี %1 ในหน้าต่างการตั้งค่า</translation>
    </message>
    <message>
        <source>Link %1</source>
        <translation>เชื่อมโยง %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Setting</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>Image Setting</source>
        <translation>การตั้งค่ารูปภาพ</translation>
    </message>
    <message>
        <source>Upload Setting</source>
        <translation>การตั้งค่าการอัปโหลด</translation>
    </message>
    <message>
        <source>About</source>
        <translation>เกี่ยวกับ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>Version %1

%2</source>
        <translation>เวอร์ชัน %1

%2</translation>
    </message>
</context>
<context>
    <name>SettingsImage</name>
    <message>
        <source>Default file location</source>
        <translation>ตำแหน่งไฟล์เริ่มต้น</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>รูปแบบไฟล์</translation>
    </message>
    <message>
        <source>Bitmaps(*.bmp)</source>
        <translation>บิตแมป (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG Image Files(*.jpg)</source>
        <translation>ไฟล์ภาพ JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>Portable Network Graphics(*.png)</source>
        <translation>ไฟล์ภาพ PNG (*.png)</translation>
    </message>
    <message>
        <source>Destination search / Browse Destination:</source>
        <translation>ค้นหา / เลือกปลายทาง:</translation>
    </message>
</context>
<context>
    <name>SettingsUpload</name>
    <message>
        <source>Activate</source>
        <translation>เปิดใช้งาน</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>ยกเลิกการเชื่อมโยง</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>โฟลเดอร์:</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>เชื่อมโยง</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Warning</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>The file path is too long to be handed to the running program:
%1</source>
        <translation>เส้นทางไฟล์ยาวเกินกว่าจะส่งให้โปรแกรมที่กำลังทำงานอยู่ได้:
%1</translation>
    </message>
    <message>
        <source>You&apos;ve already opened this application!</source>
        <translation>คุณเปิดแอปพลิเคชันนี้อยู่แล้ว!</translation>
    </message>
</context>
<context>
    <name>UiProgress</name>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Convert Files</source>
        <translation>แปลงไฟล์</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>กำลังแปลง</translation>
    </message>
    <message>
        <source>Upload Files</source>
        <translation>อัปโหลดไฟล์</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>กำลังอัปโหลด...</translation>
    </message>
</context>
<context>
    <name>UiYouTubeUpload</name>
    <message>
        <source>Upload to YouTube</source>
        <translation>อัปโหลดไปยัง YouTube</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>ชื่อเรื่อง</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>คำอธิบาย</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>คำสำคัญ</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>สิทธิ์การดู</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>สาธารณะ</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>ส่วนตัว</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Add the chapters to the description</source>
        <translation>เพิ่มบทลงในคำอธิบาย</translation>
    </message>
</context>
<context>
    <name>UiYouTubeUploadItem</name>
    <message>
        <source>File</source>
        <translation>ไฟล์</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>คำอธิบาย</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>คำสำคัญ</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>สิทธิ์การดู</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>สาธารณะ</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>ส่วนตัว</translation>
    </message>
</context>
<context>
    <name>UploadManage</name>
    <message>
        <source>Upload</source>
        <translation>อัปโหลด</translation>
    </message>
    <message>
        <source>Select online services for sharing your items.</source>
        <translation>เลือกบริการออนไลน์สำหรับแชร์รายการของคุณ</translation>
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
        <translation>เพิ่มรายการโดยลากมาวางในช่องนี้</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>ประเภท</translation>
    </message>
    <message>
        <source>Support Service</source>
        <translation>บริการที่รองรับ</translation>
    </message>
    <message>
        <source>to YouTube</source>
        <translation>ไปยัง YouTube</translation>
    </message>
    <message>
        <source>to Dropbox</source>
        <translation>ไปยัง Dropbox</translation>
    </message>
    <message>
        <source>to Google Drive</source>
        <translation>ไปยัง Google Drive</translation>
    </message>
    <message>
        <source>Preparing upload process.</source>
        <translation>กำลังเตรียมการอัปโหลด</translation>
    </message>
    <message>
        <source>Preparing upload file: %1</source>
        <translation>กำลังเตรียมอัปโหลดไฟล์: %1</translation>
    </message>
    <message>
        <source>Uploading file: %1</source>
        <translation>กำลังอัปโหลดไฟล์: %1</translation>
    </message>
    <message>
        <source>Transporting file: %1</source>
        <translation>กำลังถ่ายโอนไฟล์: %1</translation>
    </message>
    <message>
        <source>Add files…</source>
        <translation>เพิ่มไฟล์…</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>เพิ่มไฟล์</translation>
    </message>
    <message>
        <source>Videos, pictures and recordings</source>
        <translation>วิดีโอ รูปภาพ และไฟล์บันทึก</translation>
    </message>
</context>
<context>
    <name>dazidaz_player</name>
    <message>
        <source>Start Recording</source>
        <translation>เริ่มบันทึก</translation>
    </message>
    <message>
        <source>Start Export</source>
        <translation>เริ่มส่งออก</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>Lumo files (*.lumo)</source>
        <translation>ไฟล์ Lumo (*.lumo)</translation>
    </message>
    <message>
        <source>Should load a lumo file first.</source>
        <translation>โปรดโหลดไฟล์ Lumo ก่อน</translation>
    </message>
    <message>
        <source>Failed to play this file!</source>
        <translation>ไม่สามารถเล่นไฟล์นี้ได้!</translation>
    </message>
    <message>
        <source>Zidadarero is playing!</source>
        <translation>Zidadarero กำลังเล่นอยู่!</translation>
    </message>
    <message>
        <source>Please stop playing first</source>
        <translation>โปรดหยุดการเล่นก่อน</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>ไม่สามารถเปิดไฟล์ได้!</translation>
    </message>
    <message>
        <source>LumoConvert.exe has been called by other application!</source>
        <translation>LumoConvert.exe ถูกเรียกใช้โดยแอปพลิเคชันอื่นแล้ว!</translation>
    </message>
    <message>
        <source>Loading file, please wait...</source>
        <translation>กำลังโหลดไฟล์ โปรดรอสักครู่...</translation>
    </message>
    <message>
        <source>Error occur when playing file:</source>
        <translation>เกิดข้อผิดพลาดขณะเล่นไฟล์:</translation>
    </message>
    <message>
        <source>open file</source>
        <translation>เปิดไฟล์</translation>
    </message>
    <message>
        <source>backward</source>
        <translation>ย้อนกลับ</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>ไปข้างหน้า</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>play</source>
        <translation>เล่น</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message>
        <source>ScreenShot</source>
        <translation>ภาพหน้าจอ</translation>
    </message>
    <message>
        <source>change layout</source>
        <translation>เปลี่ยนเลย์เอาต์</translation>
    </message>
    <message>
        <source>Convert &amp; Upload</source>
        <translation>แปลงและอัปโหลด</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>บันทึกไว้ที่ %1</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>ไม่สามารถบันทึก %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>ระดับเสียง</translation>
    </message>
    <message>
        <source>volume (Up, Down; mute: M)</source>
        <translation>ระดับเสียง (ขึ้น, ลง; ปิดเสียง: M)</translation>
    </message>
    <message>
        <source>position</source>
        <translation>ตำแหน่ง</translation>
    </message>
    <message>
        <source>position (Left, Right: 10 seconds)</source>
        <translation>ตำแหน่ง (ซ้าย, ขวา: 10 วินาที)</translation>
    </message>
    <message>
        <source>video</source>
        <translation>วิดีโอ</translation>
    </message>
    <message>
        <source>file name</source>
        <translation>ชื่อไฟล์</translation>
    </message>
    <message>
        <source>elapsed and total time</source>
        <translation>เวลาที่ผ่านไปและเวลาทั้งหมด</translation>
    </message>
    <message>
        <source>logo</source>
        <translation>โลโก้</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>กำลังอ่าน</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>ฝั่งตนเอง</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>ฝั่งคู่สนทนา</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>เนื้อหา</translation>
    </message>
    <message>
        <source>%1 large, %2 small</source>
        <translation>%1 ขนาดใหญ่, %2 ขนาดเล็ก</translation>
    </message>
    <message>
        <source>%1 beside %2</source>
        <translation>%1 ข้าง %2</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>เปิด...</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>ไฟล์ล่าสุด</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>เลย์เอาต์</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>สแนปช็อต</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>เต็มหน้าจอ</translation>
    </message>
    <message>
        <source>Only recordings can be played.</source>
        <translation>เล่นได้เฉพาะไฟล์บันทึกเท่านั้น</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a recording (.lumo file).</source>
        <translation>&quot;%1&quot; ไม่ใช่ไฟล์บันทึก (ไฟล์ .lumo)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found in %2.</source>
        <translation>ไม่พบ &quot;%1&quot; ใน %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file.</source>
        <translation>&quot;%1&quot; ไม่ใช่ไฟล์</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <translation>ไม่สามารถอ่าน &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a recording: it does not begin with a recording header.</source>
        <translation>&quot;%1&quot; ไม่ใช่ไฟล์บันทึก: ไม่ได้ขึ้นต้นด้วยส่วนหัวของไฟล์บันทึก</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: it cannot be read past byte %2 of %3.</source>
        <translation>&quot;%1&quot; เสียหาย: ไม่สามารถอ่านเกินไบต์ที่ %2 จาก %3 ได้</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read.</source>
        <translation>ไม่สามารถอ่าน &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be played.</source>
        <translation>ไม่สามารถเล่น &quot;%1&quot;</translation>
    </message>
    <message>
        <source>10 seconds back</source>
        <translation>ถอยหลัง 10 วินาที</translation>
    </message>
    <message>
        <source>10 seconds on</source>
        <translation>เดินหน้า 10 วินาที</translation>
    </message>
    <message>
        <source>Louder</source>
        <translation>เพิ่มเสียง</translation>
    </message>
    <message>
        <source>Quieter</source>
        <translation>ลดเสียง</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>ปิดเสียง</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>ออกจากเต็มหน้าจอ</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>%1 large, %2 and %3 small</source>
        <translation>%1 ขนาดใหญ่, %2 และ %3 ขนาดเล็ก</translation>
    </message>
    <message>
        <source>Resumed at %1 (Home: from the start)</source>
        <translation>เล่นต่อที่ %1 (Home: จากจุดเริ่มต้น)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>ความเร็ว</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>เร็วขึ้น</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>ช้าลง</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>ความเร็วปกติ</translation>
    </message>
    <message>
        <source>Next mark</source>
        <translation>เครื่องหมายถัดไป</translation>
    </message>
    <message>
        <source>Previous mark</source>
        <translation>เครื่องหมายก่อนหน้า</translation>
    </message>
    <message>
        <source>From the start</source>
        <translation>จากจุดเริ่มต้น</translation>
    </message>
    <message>
        <source>Open a recording (%1)</source>
        <translation>เปิดไฟล์บันทึก (%1)</translation>
    </message>
    <message>
        <source>Recently opened:</source>
        <translation>เปิดล่าสุด:</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>ภาพถัดไป</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>ภาพก่อนหน้า</translation>
    </message>
</context>
<context>
    <name>myListView</name>
    <message>
        <source>size:%1MB</source>
        <translation>ขนาด: %1MB</translation>
    </message>
</context>
</TS>
