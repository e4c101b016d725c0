<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CLoadingThread</name>
    <message>
        <source>Loading file,please wait...</source>
        <translation>Cargando archivo, espere por favor...</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>¡No se puede abrir el archivo!</translation>
    </message>
    <message>
        <source>Error file !</source>
        <translation>¡Archivo erróneo!</translation>
    </message>
    <message numerus="yes">
        <source>Damaged: %1 bytes skipped</source>
        <translation>
            <numerusform>Dañado: se omitió %1 byte</numerusform>
            <numerusform>Dañado: se omitieron %1 bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Chapters</name>
    <message>
        <source>Near camera joined</source>
        <translation>Cámara local conectada</translation>
    </message>
    <message>
        <source>Near camera left</source>
        <translation>Cámara local desconectada</translation>
    </message>
    <message>
        <source>Far camera joined</source>
        <translation>Cámara remota conectada</translation>
    </message>
    <message>
        <source>Far camera left</source>
        <translation>Cámara remota desconectada</translation>
    </message>
    <message>
        <source>Content sharing started</source>
        <translation>Uso compartido de contenido iniciado</translation>
    </message>
    <message>
        <source>Content sharing stopped</source>
        <translation>Uso compartido de contenido detenido</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
</context>
<context>
    <name>ConvertAndUpload</name>
    <message>
        <source>Convert &amp; Upload</source>
        <translation>Convertir y subir</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Conversion completed.</source>
        <translation>Conversión completada.</translation>
    </message>
    <message>
        <source>Uploading completed.</source>
        <translation>Subida completada.</translation>
    </message>
    <message>
        <source>Uploading canceled.</source>
        <translation>Subida cancelada.</translation>
    </message>
    <message>
        <source>Uploading failed.</source>
        <translation>Error en la subida.</translation>
    </message>
</context>
<context>
    <name>DestinationCheck</name>
    <message>
        <source>Choose a destination folder for the converted files.</source>
        <translation>Elija una carpeta de destino para los archivos convertidos.</translation>
    </message>
    <message>
        <source>The destination folder %1 does not exist. Choose another folder or create it.</source>
        <translation>La carpeta de destino %1 no existe. Elija otra carpeta o créela.</translation>
    </message>
    <message>
        <source>The destination %1 is a file, not a folder. Choose a folder.</source>
        <translation>El destino %1 es un archivo, no una carpeta. Elija una carpeta.</translation>
    </message>
    <message>
        <source>No files can be created in the destination folder %1: it is read-only or you may not write there. Choose another folder.</source>
        <translation>No se pueden crear archivos en la carpeta de destino %1: es de solo lectura o no tiene permiso para escribir en ella. Elija otra carpeta.</translation>
    </message>
    <message>
        <source>The destination folder %1 has %2 MB free, but this conversion needs about %3 MB. Free some space or choose another folder.</source>
        <translation>La carpeta de destino %1 tiene %2 MB libres, pero esta conversión necesita unos %3 MB. Libere espacio o elija otra carpeta.</translation>
    </message>
    <message>
        <source>The destination folder %1 went away during the conversion; nothing was saved.</source>
        <translation>La carpeta de destino %1 desapareció durante la conversión; no se guardó nada.</translation>
    </message>
    <message>
        <source>The destination folder %1 stopped taking files during the conversion; nothing was saved.</source>
        <translation>La carpeta de destino %1 dejó de admitir archivos durante la conversión; no se guardó nada.</translation>
    </message>
</context>
<context>
    <name>IfUploadManager</name>
    <message>
        <source>Zidadarero does not have permission to upload files to your account. Do you want to grant permission to Zidadarero?</source>
        <translation>Zidadarero no tiene permiso para subir archivos a su cuenta. ¿Desea conceder el permiso a Zidadarero?</translation>
    </message>
    <message>
        <source>Connection time out</source>
        <translation>Se agotó el tiempo de conexión</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>¡Error de red!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login Dropbox again!</source>
        <translation>El perfil de usuario no es coherente. ¡Vuelva a iniciar sesión en Dropbox!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login Google Drive again!</source>
        <translation>El perfil de usuario no es coherente. ¡Vuelva a iniciar sesión en Google Drive!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login YouTube again!</source>
        <translation>El perfil de usuario no es coherente. ¡Vuelva a iniciar sesión en YouTube!</translation>
    </message>
    <message>
        <source>%1 refused the upload: the account&apos;s quota is used up. Free some space or try again later.</source>
        <translation>%1 rechazó la subida: se agotó la cuota de la cuenta. Libere espacio o inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>%1 refused the upload: too many requests in a short time, even after waiting. Try again later.</source>
        <translation>%1 rechazó la subida: demasiadas solicitudes en poco tiempo, incluso tras esperar. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>This installation of the program has no client credentials for %1, so accounts cannot be linked and nothing can be uploaded there.

For whoever installs the program: register a client with %1 (the README explains how), then set %2 and %3, or %4 and %5 in the credentials file %6.</source>
        <translation>Esta instalación del programa no tiene credenciales de cliente para %1, por lo que no se pueden vincular cuentas ni subir nada allí.

Para quien instala el programa: registre un cliente en %1 (el README explica cómo) y luego configure %2 y %3, o %4 y %5 en el archivo de credenciales %6.</translation>
    </message>
    <message>
        <source>%1 sent the request on to another site. It was not followed, so that the account&apos;s authorisation stays with %1.</source>
        <translation>%1 reenvió la solicitud a otro sitio. No se siguió, para que la autorización de la cuenta se quede en %1.</translation>
    </message>
</context>
<context>
    <name>LumoConvert</name>
    <message>
        <source>File information</source>
        <translation>Información del archivo</translation>
    </message>
    <message>
        <source>Video stream number:</source>
        <translation>Número de secuencias de vídeo:</translation>
    </message>
    <message>
        <source>Video stream type:</source>
        <translation>Tipo de secuencias de vídeo:</translation>
    </message>
    <message>
        <source>Conversion Settings</source>
        <translation>Configuración de conversión</translation>
    </message>
    <message>
        <source>File Source:</source>
        <translation>Archivo de origen:</translation>
    </message>
    <message>
        <source>Choose Destination:</source>
        <translation>Elegir destino:</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Formato de salida:</translation>
    </message>
    <message>
        <source>Embed time label</source>
        <translation>Insertar marca de tiempo</translation>
    </message>
    <message>
        <source>Select layouts(If none selected, will be default):</source>
        <translation>Seleccione diseños (si no selecciona ninguno, se usará el predeterminado):</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Select online services for sharing your items.</source>
        <translation>Seleccione los servicios en línea con los que compartir sus elementos.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Destination search / Browse Destination:</source>
        <translation>Buscar / Examinar destino:</translation>
    </message>
    <message>
        <source>Single select!</source>
        <translation>¡Selección única!</translation>
    </message>
    <message>
        <source>Press Ctrl for multi-select!</source>
        <translation>¡Mantenga pulsada Ctrl para seleccionar varios!</translation>
    </message>
    <message>
        <source>Existing file</source>
        <translation>El archivo ya existe</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Should load a lumo file first.</source>
        <translation>Primero cargue un archivo Lumo.</translation>
    </message>
    <message>
        <source>There is no more space of disk for conversion!</source>
        <translation>¡No hay espacio suficiente en el disco para la conversión!</translation>
    </message>
    <message>
        <source>Parsing file:</source>
        <translation>Analizando archivo:</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Tiempo transcurrido</translation>
    </message>
    <message>
        <source>Canceling:</source>
        <translation>Cancelando:</translation>
    </message>
    <message>
        <source>Transcoding file:</source>
        <translation>Transcodificando archivo:</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>Writing file:</source>
        <translation>Escribiendo archivo:</translation>
    </message>
    <message>
        <source>File Converting Canceled !</source>
        <translation>¡Conversión del archivo cancelada!</translation>
    </message>
    <message>
        <source>None file to be converted</source>
        <translation>No hay ningún archivo para convertir</translation>
    </message>
    <message>
        <source>Error file !</source>
        <translation>¡Archivo erróneo!</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>¡No se puede abrir el archivo!</translation>
    </message>
    <message>
        <source>Fail to convert file!</source>
        <translation>¡No se pudo convertir el archivo!</translation>
    </message>
    <message>
        <source>Wrong output directory.</source>
        <translation>Carpeta de salida incorrecta.</translation>
    </message>
    <message>
        <source>Wrong input directory</source>
        <translation>Carpeta de entrada incorrecta</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Error inesperado</translation>
    </message>
    <message>
        <source>Can&apos;t open layout.ini!</source>
        <translation>¡No se puede abrir layout.ini!</translation>
    </message>
    <message>
        <source>Can&apos;t open directory of user&apos;s folder!</source>
        <translation>¡No se puede abrir la carpeta del usuario!</translation>
    </message>
    <message>
        <source>There is no more space of disk with user&apos;s folder!</source>
        <translation>¡No hay espacio suficiente en el disco de la carpeta del usuario!</translation>
    </message>
    <message>
        <source>Fail to parse .lumo file!</source>
        <translation>¡No se pudo analizar el archivo .lumo!</translation>
    </message>
    <message>
        <source>Fail to build .mov file!</source>
        <translation>¡No se pudo crear el archivo .mov!</translation>
    </message>
    <message>
        <source>Can&apos;t convert file with format H261.</source>
        <translation>No se pueden convertir archivos con formato H.261.</translation>
    </message>
    <message>
        <source>Converting %1, please wait...</source>
        <translation>Convirtiendo %1, espere por favor...</translation>
    </message>
    <message>
        <source>Do you want to replace the file %1?</source>
        <translation>¿Desea reemplazar el archivo %1?</translation>
    </message>
    <message>
        <source>No local port is free for the conversion&apos;s progress.</source>
        <translation>No hay ningún puerto local libre para el progreso de la conversión.</translation>
    </message>
    <message>
        <source>Memory limit:</source>
        <translation>Límite de memoria:</translation>
    </message>
    <message>
        <source>Memory the conversion may use. The default is a quarter of this computer&apos;s memory, from 400 MB to 4096 MB.</source>
        <translation>Memoria que puede usar la conversión. El valor predeterminado es una cuarta parte de la memoria de este equipo, de 400 MB a 4096 MB.</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Remoto</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>The output file %1 cannot be created.</source>
        <translation>No se puede crear el archivo de salida %1.</translation>
    </message>
    <message>
        <source>M4A (sound only)</source>
        <translation>M4A (solo sonido)</translation>
    </message>
    <message>
        <source>WAV (sound only)</source>
        <translation>WAV (solo sonido)</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Intervalo:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>start</source>
        <translation>inicio</translation>
    </message>
    <message>
        <source>end</source>
        <translation>final</translation>
    </message>
    <message>
        <source>Seconds, or [h:]mm:ss; empty: the whole recording</source>
        <translation>Segundos, o [h:]mm:ss; vacío: toda la grabación</translation>
    </message>
    <message>
        <source>Player position</source>
        <translation>Posición del reproductor</translation>
    </message>
    <message>
        <source>From where the player is in this recording</source>
        <translation>Desde donde está el reproductor en esta grabación</translation>
    </message>
    <message>
        <source>The player is not playing this recording.</source>
        <translation>El reproductor no está reproduciendo esta grabación.</translation>
    </message>
    <message>
        <source>%1 is not a time: write seconds, or [h:]mm:ss.</source>
        <translation>%1 no es un tiempo: escriba segundos o [h:]mm:ss.</translation>
    </message>
    <message>
        <source>The range must start before it ends, within the recording (%1).</source>
        <translation>El intervalo debe empezar antes de terminar, dentro de la grabación (%1).</translation>
    </message>
    <message>
        <source>The range lies outside the recording.</source>
        <translation>El intervalo está fuera de la grabación.</translation>
    </message>
    <message>
        <source>Converting %1 (%2 of %3), please wait...</source>
        <translation>Convirtiendo %1 (%2 de %3), espere...</translation>
    </message>
    <message>
        <source>%1 recordings</source>
        <translation>%1 grabaciones</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>en espera</translation>
    </message>
    <message>
        <source>converting</source>
        <translation>convirtiendo</translation>
    </message>
    <message>
        <source>done</source>
        <translation>hecho</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>error</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
</context>
<context>
    <name>LumoConvert_thread</name>
    <message>
        <source>Can&apos;t start the converter.</source>
        <translation>No se puede iniciar el convertidor.</translation>
    </message>
    <message>
        <source>None file to be converted</source>
        <translation>No hay ningún archivo para convertir</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>The username or password is incorrect</source>
        <translation>El nombre de usuario o la contraseña no son correctos</translation>
    </message>
    <message>
        <source>LumoConvert.exe has been called by other application!</source>
        <translation>¡LumoConvert.exe ya está siendo utilizado por otra aplicación!</translation>
    </message>
    <message>
        <source>No files to upload!</source>
        <translation>¡No hay archivos para subir!</translation>
    </message>
    <message>
        <source>Should select effective services!</source>
        <translation>¡Seleccione servicios válidos!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>Request token...</source>
        <translation>Solicitando token...</translation>
    </message>
    <message>
        <source>Request token Failed!</source>
        <translation>¡Error al solicitar el token!</translation>
    </message>
    <message>
        <source>Request token Complete!</source>
        <translation>¡Solicitud de token completada!</translation>
    </message>
</context>
<context>
    <name>RecordingMarks</name>
    <message>
        <source>Content shared at %1</source>
        <translation>Contenido compartido en %1</translation>
    </message>
    <message>
        <source>Content stopped at %1</source>
        <translation>Contenido detenido en %1</translation>
    </message>
    <message>
        <source>Far camera at %1</source>
        <translation>Cámara remota en %1</translation>
    </message>
    <message>
        <source>Far camera left at %1</source>
        <translation>Cámara remota salió en %1</translation>
    </message>
    <message>
        <source>Near camera at %1</source>
        <translation>Cámara local en %1</translation>
    </message>
    <message>
        <source>Near camera left at %1</source>
        <translation>Cámara local salió en %1</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Marcas</translation>
    </message>
</context>
<context>
    <name>ResultMessage</name>
    <message>
        <source>%1 files in %2</source>
        <translation>%1 archivos en %2</translation>
    </message>
    <message>
        <source>The recording is damaged: %1 bytes could not be read and were skipped.</source>
        <translation>La grabación está dañada: no se pudieron leer %1 bytes y se omitieron.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
</context>
<context>
    <name>ServiceRow</name>
    <message>
        <source>Not linked</source>
        <translation>No vinculado</translation>
    </message>
    <message>
        <source>Linked</source>
        <translation>Vinculado</translation>
    </message>
    <message>
        <source>Linked: %1</source>
        <translation>Vinculado: %1</translation>
    </message>
    <message>
        <source>Link…</source>
        <translation>Vincular…</translation>
    </message>
    <message>
        <source>Link a %1 account in the settings window</source>
        <translation>Vincular una cuenta de %1 en la ventana de configuración</translation>
    </message>
    <message>
        <source>Link %1</source>
        <translation>Vincular %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Setting</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Image Setting</source>
        <translation>Configuración de imagen</translation>
    </message>
    <message>
        <source>Upload Setting</source>
        <translation>Configuración de subida</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>Version %1

%2</source>
        <translation>Versión %1

%2</translation>
    </message>
</context>
<context>
    <name>SettingsImage</name>
    <message>
        <source>Default file location</source>
        <translation>Ubicación predeterminada de archivos</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>Formato de archivo</translation>
    </message>
    <message>
        <source>Bitmaps(*.bmp)</source>
        <translation>Mapas de bits (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG Image Files(*.jpg)</source>
        <translation>Imágenes JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>Portable Network Graphics(*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>Destination search / Browse Destination:</source>
        <translation>Buscar / Examinar destino:</translation>
    </message>
</context>
<context>
    <name>SettingsUpload</name>
    <message>
        <source>Activate</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Desvincular</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Vincular</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>The file path is too long to be handed to the running program:
%1</source>
        <translation>La ruta del archivo es demasiado larga para pasarla al programa en ejecución:
%1</translation>
    </message>
    <message>
        <source>You&apos;ve already opened this application!</source>
        <translation>¡Esta aplicación ya está abierta!</translation>
    </message>
</context>
<context>
    <name>UiProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Convert Files</source>
        <translation>Convertir archivos</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Convirtiendo</translation>
    </message>
    <message>
        <source>Upload Files</source>
        <translation>Subir archivos</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Subiendo...</translation>
    </message>
</context>
<context>
    <name>UiYouTubeUpload</name>
    <message>
        <source>Upload to YouTube</source>
        <translation>Subir a YouTube</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Palabra clave</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Privacidad</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Público</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add the chapters to the description</source>
        <translation>Añadir los capítulos a la descripción</translation>
    </message>
</context>
<context>
    <name>UiYouTubeUploadItem</name>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Palabra clave</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Privacidad</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Público</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privado</translation>
    </message>
</context>
<context>
    <name>UploadManage</name>
    <message>
        <source>Upload</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Select online services for sharing your items.</source>
        <translation>Seleccione los servicios en línea con los que compartir sus elementos.</translation>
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
        <translation>Añada elementos arrastrándolos a este cuadro</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Support Service</source>
        <translation>Servicio compatible</translation>
    </message>
    <message>
        <source>to YouTube</source>
        <translation>a YouTube</translation>
    </message>
    <message>
        <source>to Dropbox</source>
        <translation>a Dropbox</translation>
    </message>
    <message>
        <source>to Google Drive</source>
        <translation>a Google Drive</translation>
    </message>
    <message>
        <source>Preparing upload process.</source>
        <translation>Preparando la subida.</translation>
    </message>
    <message>
        <source>Preparing upload file: %1</source>
        <translation>Preparando la subida del archivo: %1</translation>
    </message>
    <message>
        <source>Uploading file: %1</source>
        <translation>Subiendo archivo: %1</translation>
    </message>
    <message>
        <source>Transporting file: %1</source>
        <translation>Transfiriendo archivo: %1</translation>
    </message>
    <message>
        <source>Add files…</source>
        <translation>Añadir archivos…</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>Videos, pictures and recordings</source>
        <translation>Vídeos, imágenes y grabaciones</translation>
    </message>
</context>
<context>
    <name>dazidaz_player</name>
    <message>
        <source>Start Recording</source>
        <translation>Iniciar grabación</translation>
    </message>
    <message>
        <source>Start Export</source>
        <translation>Iniciar exportación</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Lumo files (*.lumo)</source>
        <translation>Archivos Lumo (*.lumo)</translation>
    </message>
    <message>
        <source>Should load a lumo file first.</source>
        <translation>Primero cargue un archivo Lumo.</translation>
    </message>
    <message>
        <source>Failed to play this file!</source>
        <translation>¡No se puede reproducir este archivo!</translation>
    </message>
    <message>
        <source>Zidadarero is playing!</source>
        <translation>¡Zidadarero está reproduciendo!</translation>
    </message>
    <message>
        <source>Please stop playing first</source>
        <translation>Detenga primero la reproducción</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>¡No se puede abrir el archivo!</translation>
    </message>
    <message>
        <source>LumoConvert.exe has been called by other application!</source>
        <translation>¡LumoConvert.exe ya está siendo utilizado por otra aplicación!</translation>
    </message>
    <message>
        <source>Loading file, please wait...</source>
        <translation>Cargando archivo, espere por favor...</translation>
    </message>
    <message>
        <source>Error occur when playing file:</source>
        <translation>Error al reproducir el archivo:</translation>
    </message>
    <message>
        <source>open file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>backward</source>
        <translation>Retroceder</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>Avanzar</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>ScreenShot</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>change layout</source>
        <translation>Cambiar diseño</translation>
    </message>
    <message>
        <source>Convert &amp; Upload</source>
        <translation>Convertir y subir</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Guardado en %1</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>No se pudo guardar %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>volumen</translation>
    </message>
    <message>
        <source>volume (Up, Down; mute: M)</source>
        <translation>volumen (Arriba, Abajo; silencio: M)</translation>
    </message>
    <message>
        <source>position</source>
        <translation>posición</translation>
    </message>
    <message>
        <source>position (Left, Right: 10 seconds)</source>
        <translation>posición (Izquierda, Derecha: 10 segundos)</translation>
    </message>
    <message>
        <source>video</source>
        <translation>vídeo</translation>
    </message>
    <message>
        <source>file name</source>
        <translation>nombre del archivo</translation>
    </message>
    <message>
        <source>elapsed and total time</source>
        <translation>tiempo transcurrido y total</translation>
    </message>
    <message>
        <source>logo</source>
        <translation>logotipo</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>leyendo</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Remoto</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>%1 large, %2 small</source>
        <translation>%1 grande, %2 pequeño</translation>
    </message>
    <message>
        <source>%1 beside %2</source>
        <translation>%1 junto a %2</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Archivos recientes</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Instantánea</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Only recordings can be played.</source>
        <translation>Solo se pueden reproducir grabaciones.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a recording (.lumo file).</source>
        <translation>&quot;%1&quot; no es una grabación (archivo .lumo).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found in %2.</source>
        <translation>No se encontró &quot;%1&quot; en %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file.</source>
        <translation>&quot;%1&quot; no es un archivo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <translation>No se puede leer &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a recording: it does not begin with a recording header.</source>
        <translation>&quot;%1&quot; no es una grabación: no empieza con un encabezado de grabación.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: it cannot be read past byte %2 of %3.</source>
        <translation>&quot;%1&quot; está dañado: no se puede leer más allá del byte %2 de %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read.</source>
        <translation>No se puede leer &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be played.</source>
        <translation>No se pudo reproducir &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>10 seconds back</source>
        <translation>10 segundos atrás</translation>
    </message>
    <message>
        <source>10 seconds on</source>
        <translation>10 segundos adelante</translation>
    </message>
    <message>
        <source>Louder</source>
        <translation>Subir volumen</translation>
    </message>
    <message>
        <source>Quieter</source>
        <translation>Bajar volumen</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Salir de pantalla completa</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>%1 large, %2 and %3 small</source>
        <translation>%1 grande, %2 y %3 pequeños</translation>
    </message>
    <message>
        <source>Resumed at %1 (Home: from the start)</source>
        <translation>Reanudado en %1 (Inicio: desde el principio)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Más rápido</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Más lento</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Velocidad normal</translation>
    </message>
    <message>
        <source>Next mark</source>
        <translation>Siguiente marca</translation>
    </message>
    <message>
        <source>Previous mark</source>
        <translation>Marca anterior</translation>
    </message>
    <message>
        <source>From the start</source>
        <translation>Desde el principio</translation>
    </message>
    <message>
        <source>Open a recording (%1)</source>
        <translation>Abra una grabación (%1)</translation>
    </message>
    <message>
        <source>Recently opened:</source>
        <translation>Abiertos recientemente:</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>Imagen siguiente</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>Imagen anterior</translation>
    </message>
</context>
<context>
    <name>myListView</name>
    <message>
        <source>size:%1MB</source>
        <translation>tamaño: %1 MB</translation>
    </message>
</context>
</TS>
