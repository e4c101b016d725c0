<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>CLoadingThread</name>
    <message>
        <source>Loading file,please wait...</source>
        <translation>Ladataan tiedostoa, odota...</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>Tiedostoa ei voi avata!</translation>
    </message>
    <message>
        <source>Error file !</source>
        <translation>Virheellinen tiedosto!</translation>
    </message>
    <message numerus="yes">
        <source>Damaged: %1 bytes skipped</source>
        <translation>
            <numerusform>Vahingoittunut: %1 tavu ohitettiin</numerusform>
            <numerusform>Vahingoittunut: %1 tavua ohitettiin</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Chapters</name>
    <message>
        <source>Near camera joined</source>
        <translation>Oma kamera liittyi</translation>
    </message>
    <message>
        <source>Near camera left</source>
        <translation>Oma kamera poistui</translation>
    </message>
    <message>
        <source>Far camera joined</source>
        <translation>Vastapuolen kamera liittyi</translation>
    </message>
    <message>
        <source>Far camera left</source>
        <translation>Vastapuolen kamera poistui</translation>
    </message>
    <message>
        <source>Content sharing started</source>
        <translation>Sisällön jakaminen alkoi</translation>
    </message>
    <message>
        <source>Content sharing stopped</source>
        <translation>Sisällön jakaminen päättyi</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Alku</translation>
    </message>
</context>
<context>
    <name>ConvertAndUpload</name>
    <message>
        <source>Convert &amp; Upload</source>
        <translation>Muunna ja lähetä</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Muunna</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Lähetä</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Conversion completed.</source>
        <translation>Muunnos valmis.</translation>
    </message>
    <message>
        <source>Uploading completed.</source>
        <translation>Lähetys valmis.</translation>
    </message>
    <message>
        <source>Uploading canceled.</source>
        <translation>Lähetys peruutettu.</translation>
    </message>
    <message>
        <source>Uploading failed.</source>
        <translation>Lähetys epäonnistui.</translation>
    </message>
</context>
<context>
    <name>DestinationCheck</name>
    <message>
        <source>Choose a destination folder for the converted files.</source>
        <translation>Valitse kohdekansio muunnetuille tiedostoille.</translation>
    </message>
    <message>
        <source>The destination folder %1 does not exist. Choose another folder or create it.</source>
        <translation>Kohdekansiota %1 ei ole. Valitse toinen kansio tai luo se.</translation>
    </message>
    <message>
        <source>The destination %1 is a file, not a folder. Choose a folder.</source>
        <translation>Kohde %1 on tiedosto eikä kansio. Valitse kansio.</translation>
    </message>
    <message>
        <source>No files can be created in the destination folder %1: it is read-only or you may not write there. Choose another folder.</source>
        <translation>Kohdekansioon %1 ei voi luoda tiedostoja: se on vain luku -tilassa, tai sinulla ei ole kirjoitusoikeutta. Valitse toinen kansio.</translation>
    </message>
    <message>
        <source>The destination folder %1 has %2 MB free, but this conversion needs about %3 MB. Free some space or choose another folder.</source>
        <translation>Kohdekansiossa %1 on vapaana %2 Mt, mutta tämä muunnos tarvitsee noin %3 Mt. Vapauta tilaa tai valitse toinen kansio.</translation>
    </message>
    <message>
        <source>The destination folder %1 went away during the conversion; nothing was saved.</source>
        <translation>Kohdekansio %1 katosi muunnoksen aikana; mitään ei tallennettu.</translation>
    </message>
    <message>
        <source>The destination folder %1 stopped taking files during the conversion; nothing was saved.</source>
        <translation>Kohdekansioon %1 ei voinut enää kirjoittaa muunnoksen aikana; mitään ei tallennettu.</translation>
    </message>
</context>
<context>
    <name>IfUploadManager</name>
    <message>
        <source>Zidadarero does not have permission to upload files to your account. Do you want to grant permission to Zidadarero?</source>
        <translation>Zidadarerolla ei ole oikeutta lähettää tiedostoja tilillesi. Haluatko antaa Zidadarerolle oikeuden?</translation>
    </message>
    <message>
        <source>Connection time out</source>
        <translation>Yhteyden aikakatkaisu</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>Verkkovirhe!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login Dropbox again!</source>
        <translation>Käyttäjäprofiili on ristiriitainen. Kirjaudu Dropboxiin uudelleen!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login Google Drive again!</source>
        <translation>Käyttäjäprofiili on ristiriitainen. Kirjaudu Google Driveen uudelleen!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login YouTube again!</source>
        <translation>Käyttäjäprofiili on ristiriitainen. Kirjaudu YouTubeen uudelleen!</translation>
    </message>
    <message>
        <source>%1 refused the upload: the account&apos;s quota is used up. Free some space or try again later.</source>
        <translation>%1 hylkäsi lähetyksen: tilin kiintiö on käytetty loppuun. Vapauta tilaa tai yritä myöhemmin uudelleen.</translation>
    </message>
    <message>
        <source>%1 refused the upload: too many requests in a short time, even after waiting. Try again later.</source>
        <translation>%1 hylkäsi lähetyksen: liikaa pyyntöjä lyhyessä ajassa, myös odotuksen jälkeen. Yritä myöhemmin uudelleen.</translation>
    </message>
    <message>
        <source>This installation of the program has no client credentials for %1, so accounts cannot be linked and nothing can be uploaded there.

For whoever installs the program: register a client with %1 (the README explains how), then set %2 and %3, or %4 and %5 in the credentials file %6.</source>
        <translation>Tässä ohjelman asennuksessa ei ole asiakastunnuksia palveluun %1, joten tilejä ei voi yhdistää eikä sinne voi lähettää mitään.

Ohjelman asentajalle: rekisteröi asiakas palveluun %1 (README kertoo miten) ja aseta sitten %2 ja %3 tai %4 ja %5 tunnustiedostoon %6.</translation>
    </message>
    <message>
        <source>%1 sent the request on to another site. It was not followed, so that the account&apos;s authorisation stays with %1.</source>
        <translation>%1 ohjasi pyynnön toiselle sivustolle. Ohjausta ei seurattu, jotta tilin valtuutus pysyy palvelulla %1.</translation>
    </message>
</context>
<context>
    <name>LumoConvert</name>
    <message>
        <source>File information</source>
        <translation>Tiedoston tiedot</translation>
    </message>
    <message>
        <source>Video stream number:</source>
        <translation>Videovirtojen määrä:</translation>
    </message>
    <message>
        <source>Video stream type:</source>
        <translation>Videovirtojen tyyppi:</translation>
    </message>
    <message>
        <source>Conversion Settings</source>
        <translation>Muunnosasetukset</translation>
    </message>
    <message>
        <source>File Source:</source>
        <translation>Lähdetiedosto:</translation>
    </message>
    <message>
        <source>Choose Destination:</source>
        <translation>Valitse kohde:</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Tulostemuoto:</translation>
    </message>
    <message>
        <source>Embed time label</source>
        <translation>Upota aikaleima</translation>
    </message>
    <message>
        <source>Select layouts(If none selected, will be default):</source>
        <translation>Valitse asettelut (jos mitään ei valita, käytetään oletusasettelua):</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Lähetä</translation>
    </message>
    <message>
        <source>Select online services for sharing your items.</source>
        <translation>Valitse verkkopalvelut kohteiden jakamista varten.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Avaa</translation>
    </message>
    <message>
        <source>Destination search / Browse Destination:</source>
        <translation>Etsi kohde / Selaa kohdetta:</translation>
    </message>
    <message>
        <source>Single select!</source>
        <translation>Vain yksi valinta!</translation>
    </message>
    <message>
        <source>Press Ctrl for multi-select!</source>
        <translation>Valitse useita pitämällä Ctrl-näppäintä painettuna!</translation>
    </message>
    <message>
        <source>Existing file</source>
        <translation>Tiedosto on jo olemassa</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>Should load a lumo file first.</source>
        <translation>Lataa ensin Lumo-tiedosto.</translation>
    </message>
    <message>
        <source>There is no more space of disk for conversion!</source>
        <translation>Levytila ei riitä muunnokseen!</translation>
    </message>
    <message>
        <source>Parsing file:</source>
        <translation>Jäsennetään tiedostoa:</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Kulunut aika</translation>
    </message>
    <message>
        <source>Canceling:</source>
        <translation>Peruutetaan:</translation>
    </message>
    <message>
        <source>Transcoding file:</source>
        <translation>Koodataan tiedostoa:</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Jäljellä oleva aika</translation>
    </message>
    <message>
        <source>Writing file:</source>
        <translation>Kirjoitetaan tiedostoa:</translation>
    </message>
    <message>
        <source>File Converting Canceled !</source>
        <translation>Tiedoston muunnos peruutettiin!</translation>
    </message>
    <message>
        <source>None file to be converted</source>
        <translation>Ei muunnettavaa tiedostoa</translation>
    </message>
    <message>
        <source>Error file !</source>
        <translation>Virheellinen tiedosto!</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>Tiedostoa ei voi avata!</translation>
    </message>
    <message>
        <source>Fail to convert file!</source>
        <translation>Tiedoston muuntaminen epäonnistui!</translation>
    </message>
    <message>
        <source>Wrong output directory.</source>
        <translation>Virheellinen tulostekansio.</translation>
    </message>
    <message>
        <source>Wrong input directory</source>
        <translation>Virheellinen lähdekansio</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Odottamaton virhe</translation>
    </message>
    <message>
        <source>Can&apos;t open layout.ini!</source>
        <translation>Tiedostoa layout.ini ei voi avata!</translation>
    </message>
    <message>
        <source>Can&apos;t open directory of user&apos;s folder!</source>
        <translation>Käyttäjän kansiota ei voi avata!</translation>
    </message>
    <message>
        <source>There is no more space of disk with user&apos;s folder!</source>
        <translation>Käyttäjän kansion levytila ei riitä!</translation>
    </message>
    <message>
        <source>Fail to parse .lumo file!</source>
        <translation>.lumo-tiedoston jäsentäminen epäonnistui!</translation>
    </message>
    <message>
        <source>Fail to build .mov file!</source>
        <translation>.mov-tiedoston luominen epäonnistui!</translation>
    </message>
    <message>
        <source>Can&apos;t convert file with format H261.</source>
        <translation>H.261-muotoisia tiedostoja ei voi muuntaa.</translation>
    </message>
    <message>
        <source>Converting %1, please wait...</source>
        <translation>Muunnetaan %1, odota...</translation>
    </message>
    <message>
        <source>Do you want to replace the file %1?</source>
        <translation>Haluatko korvata tiedoston %1?</translation>
    </message>
    <message>
        <source>No local port is free for the conversion&apos;s progress.</source>
        <translation>Muunnoksen edistymiselle ei ole vapaata paikallista porttia.</translation>
    </message>
    <message>
        <source>Memory limit:</source>
        <translation>Muistiraja:</translation>
    </message>
    <message>
        <source>Memory the conversion may use. The default is a quarter of this computer&apos;s memory, from 400 MB to 4096 MB.</source>
        <translation>Muisti, jota muunnos saa käyttää. Oletus on neljännes tämän tietokoneen muistista, 400–4096 Mt.</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> Mt</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Oma</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Vastapuoli</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Sisältö</translation>
    </message>
    <message>
        <source>The output file %1 cannot be created.</source>
        <translation>Tulostiedostoa %1 ei voi luoda.</translation>
    </message>
    <message>
        <source>M4A (sound only)</source>
        <translation>M4A (vain ääni)</translation>
    </message>
    <message>
        <source>WAV (sound only)</source>
        <translation>WAV (vain ääni)</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Aikaväli:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Alkaen</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Asti</translation>
    </message>
    <message>
        <source>start</source>
        <translation>alku</translation>
    </message>
    <message>
        <source>end</source>
        <translation>loppu</translation>
    </message>
    <message>
        <source>Seconds, or [h:]mm:ss; empty: the whole recording</source>
        <translation>Sekunteina tai [h:]mm:ss; tyhjä: koko tallenne</translation>
    </message>
    <message>
        <source>Player position</source>
        <translation>Soittimen kohta</translation>
    </message>
    <message>
        <source>From where the player is in this recording</source>
        <translation>Siitä kohdasta, jossa soitin on tässä tallenteessa</translation>
    </message>
    <message>
        <source>The player is not playing this recording.</source>
        <translation>Soitin ei toista tätä tallennetta.</translation>
    </message>
    <message>
        <source>%1 is not a time: write seconds, or [h:]mm:ss.</source>
        <translation>%1 ei ole aika: kirjoita sekunteina tai [h:]mm:ss.</translation>
    </message>
    <message>
        <source>The range must start before it ends, within the recording (%1).</source>
        <translation>Aikavälin on alettava ennen loppuaan ja oltava tallenteen sisällä (%1).</translation>
    </message>
    <message>
        <source>The range lies outside the recording.</source>
        <translation>Aikaväli on tallenteen ulkopuolella.</translation>
    </message>
    <message>
        <source>Converting %1 (%2 of %3), please wait...</source>
        <translation>Muunnetaan %1 (%2/%3), odota...</translation>
    </message>
    <message>
        <source>%1 recordings</source>
        <translation>%1 tallennetta</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>odottaa</translation>
    </message>
    <message>
        <source>converting</source>
        <translation>muunnetaan</translation>
    </message>
    <message>
        <source>done</source>
        <translation>valmis</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>epäonnistui</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>peruttu</translation>
    </message>
</context>
<context>
    <name>LumoConvert_thread</name>
    <message>
        <source>Can&apos;t start the converter.</source>
        <translation>Muunninta ei voi käynnistää.</translation>
    </message>
    <message>
        <source>None file to be converted</source>
        <translation>Ei muunnettavaa tiedostoa</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>The username or password is incorrect</source>
        <translation>Käyttäjänimi tai salasana on virheellinen</translation>
    </message>
    <message>
        <source>LumoConvert.exe has been called by other application!</source>
        <translation>Toinen sovellus käyttää jo LumoConvert.exe-ohjelmaa!</translation>
    </message>
    <message>
        <source>No files to upload!</source>
        <translation>Ei lähetettäviä tiedostoja!</translation>
    </message>
    <message>
        <source>Should select effective services!</source>
        <translation>Valitse kelvolliset palvelut!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Yhdistetään</translation>
    </message>
    <message>
        <source>Request token...</source>
        <translation>Pyydetään tunnusta...</translation>
    </message>
    <message>
        <source>Request token Failed!</source>
        <translation>Tunnuksen pyyntö epäonnistui!</translation>
    </message>
    <message>
        <source>Request token Complete!</source>
        <translation>Tunnuksen pyyntö valmis!</translation>
    </message>
</context>
<context>
    <name>RecordingMarks</name>
    <message>
        <source>Content shared at %1</source>
        <translation>Sisällön jako alkoi %1</translation>
    </message>
    <message>
        <source>Content stopped at %1</source>
        <translation>Sisällön jako päättyi %1</translation>
    </message>
    <message>
        <source>Far camera at %1</source>
        <translation>Etäkamera %1</translation>
    </message>
    <message>
        <source>Far camera left at %1</source>
        <translation>Etäkamera poistui %1</translation>
    </message>
    <message>
        <source>Near camera at %1</source>
        <translation>Paikallinen kamera %1</translation>
    </message>
    <message>
        <source>Near camera left at %1</source>
        <translation>Paikallinen kamera poistui %1</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Merkit</translation>
    </message>
</context>
<context>
    <name>ResultMessage</name>
    <message>
        <source>%1 files in %2</source>
        <translation>%1 tiedostoa kansiossa %2</translation>
    </message>
    <message>
        <source>The recording is damaged: %1 bytes could not be read and were skipped.</source>
        <translation>Tallenne on vioittunut: %1 tavua ei voitu lukea, ja ne ohitettiin.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Avaa kansio</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Toista</translation>
    </message>
</context>
<context>
    <name>ServiceRow</name>
    <message>
        <source>Not linked</source>
        <translation>Ei linkitetty</translation>
    </message>
    <message>
        <source>Linked</source>
        <translation>Linkitetty</translation>
    </message>
    <message>
        <source>Linked: %1</source>
        <translation>Linkitetty: %1</translation>
    </message>
    <message>
        <source>Link…</source>
        <translation>Yhdistä…</translation>
    </message>
    <message>
        <source>Link a %1 account in the settings window</source>
        <translation>Yhdistä %1-tili asetusikkunassa</translation>
    </message>
    <message>
        <source>Link %1</source>
        <translation>Yhdistä %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Setting</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Image Setting</source>
        <translation>Kuva-asetukset</translation>
    </message>
    <message>
        <source>Upload Setting</source>
        <translation>Lähetysasetukset</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>Version %1

%2</source>
        <translation>Versio %1

%2</translation>
    </message>
</context>
<context>
    <name>SettingsImage</name>
    <message>
        <source>Default file location</source>
        <translation>Tiedostojen oletussijainti</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>Tiedostomuoto</translation>
    </message>
    <message>
        <source>Bitmaps(*.bmp)</source>
        <translation>Bittikartat (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG Image Files(*.jpg)</source>
        <translation>JPEG-kuvat (*.jpg)</translation>
    </message>
    <message>
        <source>Portable Network Graphics(*.png)</source>
        <translation>PNG-kuvat (*.png)</translation>
    </message>
    <message>
        <source>Destination search / Browse Destination:</source>
        <translation>Etsi kohde / Selaa kohdetta:</translation>
    </message>
</context>
<context>
    <name>SettingsUpload</name>
    <message>
        <source>Activate</source>
        <translation>Aktivoi</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Poista linkitys</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Kansio:</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Linkitä</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>The file path is too long to be handed to the running program:
%1</source>
        <translation>Tiedostopolku on liian pitkä välitettäväksi käynnissä olevalle ohjelmalle:
%1</translation>
    </message>
    <message>
        <source>You&apos;ve already opened this application!</source>
        <translation>Sovellus on jo auki!</translation>
    </message>
</context>
<context>
    <name>UiProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Convert Files</source>
        <translation>Muunna tiedostoja</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Muunnetaan</translation>
    </message>
    <message>
        <source>Upload Files</source>
        <translation>Lähetä tiedostoja</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Lähetetään...</translation>
    </message>
</context>
<context>
    <name>UiYouTubeUpload</name>
    <message>
        <source>Upload to YouTube</source>
        <translation>Lähetä YouTubeen</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Otsikko</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Kuvaus</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Avainsana</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Näkyvyys</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Julkinen</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Yksityinen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Add the chapters to the description</source>
        <translation>Lisää luvut kuvaukseen</translation>
    </message>
</context>
<context>
    <name>UiYouTubeUploadItem</name>
    <message>
        <source>File</source>
        <translation>Tiedosto</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Kuvaus</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Avainsana</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Näkyvyys</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Julkinen</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Yksityinen</translation>
    </message>
</context>
<context>
    <name>UploadManage</name>
    <message>
        <source>Upload</source>
        <translation>Lähetä</translation>
    </message>
    <message>
        <source>Select online services for sharing your items.</source>
        <translation>Valitse verkkopalvelut kohteiden jakamista varten.</translation>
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
        <translation>Lisää kohteita vetämällä ne tähän ruutuun</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tyyppi</translation>
    </message>
    <message>
        <source>Support Service</source>
        <translation>Tuettu palvelu</translation>
    </message>
    <message>
        <source>to YouTube</source>
        <translation>YouTubeen</translation>
    </message>
    <message>
        <source>to Dropbox</source>
        <translation>Dropboxiin</translation>
    </message>
    <message>
        <source>to Google Drive</source>
        <translation>Google Driveen</translation>
    </message>
    <message>
        <source>Preparing upload process.</source>
        <translation>Valmistellaan lähetystä.</translation>
    </message>
    <message>
        <source>Preparing upload file: %1</source>
        <translation>Valmistellaan tiedoston lähetystä: %1</translation>
    </message>
    <message>
        <source>Uploading file: %1</source>
        <translation>Lähetetään tiedostoa: %1</translation>
    </message>
    <message>
        <source>Transporting file: %1</source>
        <translation>Siirretään tiedostoa: %1</translation>
    </message>
    <message>
        <source>Add files…</source>
        <translation>Lisää tiedostoja…</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Lisää tiedostoja</translation>
    </message>
    <message>
        <source>Videos, pictures and recordings</source>
        <translation>Videot, kuvat ja tallenteet</translation>
    </message>
</context>
<context>
    <name>dazidaz_player</name>
    <message>
        <source>Start Recording</source>
        <translation>Aloita tallennus</translation>
    </message>
    <message>
        <source>Start Export</source>
        <translation>Aloita vienti</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Avaa</translation>
    </message>
    <message>
        <source>Lumo files (*.lumo)</source>
        <translation>Lumo-tiedostot (*.lumo)</translation>
    </message>
    <message>
        <source>Should load a lumo file first.</source>
        <translation>Lataa ensin Lumo-tiedosto.</translation>
    </message>
    <message>
        <source>Failed to play this file!</source>
        <translation>Tätä tiedostoa ei voi toistaa!</translation>
    </message>
    <message>
        <source>Zidadarero is playing!</source>
        <translation>Zidadarero toistaa!</translation>
    </message>
    <message>
        <source>Please stop playing first</source>
        <translation>Pysäytä toisto ensin</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>Tiedostoa ei voi avata!</translation>
    </message>
    <message>
        <source>LumoConvert.exe has been called by other application!</source>
        <translation>Toinen sovellus käyttää jo LumoConvert.exe-ohjelmaa!</translation>
    </message>
    <message>
        <source>Loading file, please wait...</source>
        <translation>Ladataan tiedostoa, odota...</translation>
    </message>
    <message>
        <source>Error occur when playing file:</source>
        <translation>Virhe toistettaessa tiedostoa:</translation>
    </message>
    <message>
        <source>open file</source>
        <translation>Avaa tiedosto</translation>
    </message>
    <message>
        <source>backward</source>
        <translation>Taaksepäin</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>Eteenpäin</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>Pysäytä</translation>
    </message>
    <message>
        <source>play</source>
        <translation>Toista</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>Tauko</translation>
    </message>
    <message>
        <source>ScreenShot</source>
        <translation>Kuvakaappaus</translation>
    </message>
    <message>
        <source>change layout</source>
        <translation>Vaihda asettelua</translation>
    </message>
    <message>
        <source>Convert &amp; Upload</source>
        <translation>Muunna ja lähetä</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Tallennettu kohteeseen %1</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>Kohteen %1 tallentaminen epäonnistui</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>äänenvoimakkuus</translation>
    </message>
    <message>
        <source>volume (Up, Down; mute: M)</source>
        <translation>äänenvoimakkuus (Ylös, Alas; mykistys: M)</translation>
    </message>
    <message>
        <source>position</source>
        <translation>sijainti</translation>
    </message>
    <message>
        <source>position (Left, Right: 10 seconds)</source>
        <translation>sijainti (Vasen, Oikea: 10 sekuntia)</translation>
    </message>
    <message>
        <source>video</source>
        <translation>video</translation>
    </message>
    <message>
        <source>file name</source>
        <translation>tiedostonimi</translation>
    </message>
    <message>
        <source>elapsed and total time</source>
        <translation>kulunut ja kokonaisaika</translation>
    </message>
    <message>
        <source>logo</source>
        <translation>logo</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>luetaan</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Oma</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Vastapuoli</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Sisältö</translation>
    </message>
    <message>
        <source>%1 large, %2 small</source>
        <translation>%1 suurena, %2 pienenä</translation>
    </message>
    <message>
        <source>%1 beside %2</source>
        <translation>%1 ja %2 rinnakkain</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Avaa...</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Viimeisimmät tiedostot</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Asettelu</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Kuvakaappaus</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Koko näyttö</translation>
    </message>
    <message>
        <source>Only recordings can be played.</source>
        <translation>Vain tallenteita voi toistaa.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a recording (.lumo file).</source>
        <translation>”%1” ei ole tallenne (.lumo-tiedosto).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found in %2.</source>
        <translation>Kohdetta ”%1” ei löytynyt kansiosta %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file.</source>
        <translation>”%1” ei ole tiedosto.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <translation>Kohdetta ”%1” ei voi lukea: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a recording: it does not begin with a recording header.</source>
        <translation>”%1” ei ole tallenne: se ei ala tallenteen otsakkeella.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: it cannot be read past byte %2 of %3.</source>
        <translation>”%1” on vahingoittunut: sitä ei voi lukea tavun %2/%3 jälkeen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read.</source>
        <translation>Kohdetta ”%1” ei voi lukea.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be played.</source>
        <translation>Kohdetta ”%1” ei voitu toistaa.</translation>
    </message>
    <message>
        <source>10 seconds back</source>
        <translation>10 sekuntia taaksepäin</translation>
    </message>
    <message>
        <source>10 seconds on</source>
        <translation>10 sekuntia eteenpäin</translation>
    </message>
    <message>
        <source>Louder</source>
        <translation>Kovemmalle</translation>
    </message>
    <message>
        <source>Quieter</source>
        <translation>Hiljemmalle</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mykistä</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Poistu koko näytöstä</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>%1 large, %2 and %3 small</source>
        <translation>%1 suurena, %2 ja %3 pienenä</translation>
    </message>
    <message>
        <source>Resumed at %1 (Home: from the start)</source>
        <translation>Jatkettu kohdasta %1 (Home: alusta)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Nopeus</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Nopeammin</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Hitaammin</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Normaali nopeus</translation>
    </message>
    <message>
        <source>Next mark</source>
        <translation>Seuraava merkki</translation>
    </message>
    <message>
        <source>Previous mark</source>
        <translation>Edellinen merkki</translation>
    </message>
    <message>
        <source>From the start</source>
        <translation>Alusta</translation>
    </message>
    <message>
        <source>Open a recording (%1)</source>
        <translation>Avaa tallenne (%1)</translation>
    </message>
    <message>
        <source>Recently opened:</source>
        <translation>Viimeksi avatut:</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>Seuraava kuva</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>Edellinen kuva</translation>
    </message>
</context>
<context>
    <name>myListView</name>
    <message>
        <source>size:%1MB</source>
        <translation>koko: %1 Mt</translation>
    </message>
</context>
</TS>
