<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>CLoadingThread</name>
    <message>
        <source>Loading file,please wait...</source>
        <translation>A abrir o ficheiro, aguarde...</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>Não é possível abrir o ficheiro!</translation>
    </message>
    <message>
        <source>Error file !</source>
        <translation>Ficheiro com erros!</translation>
    </message>
    <message numerus="yes">
        <source>Damaged: %1 bytes skipped</source>
        <translation>
            <numerusform>Danificado: %1 byte ignorado</numerusform>
            <numerusform>Danificado: %1 bytes ignorados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Chapters</name>
    <message>
        <source>Near camera joined</source>
        <translation>Câmara local ligada</translation>
    </message>
    <message>
        <source>Near camera left</source>
        <translation>Câmara local desligada</translation>
    </message>
    <message>
        <source>Far camera joined</source>
        <translation>Câmara remota ligada</translation>
    </message>
    <message>
        <source>Far camera left</source>
        <translation>Câmara remota desligada</translation>
    </message>
    <message>
        <source>Content sharing started</source>
        <translation>Partilha de conteúdo iniciada</translation>
    </message>
    <message>
        <source>Content sharing stopped</source>
        <translation>Partilha de conteúdo terminada</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Início</translation>
    </message>
</context>
<context>
    <name>ConvertAndUpload</name>
    <message>
        <source>Convert &amp; Upload</source>
        <translation>Converter e carregar</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Conversion completed.</source>
        <translation>Conversão concluída.</translation>
    </message>
    <message>
        <source>Uploading completed.</source>
        <translation>Carregamento concluído.</translation>
    </message>
    <message>
        <source>Uploading canceled.</source>
        <translation>Carregamento cancelado.</translation>
    </message>
    <message>
        <source>Uploading failed.</source>
        <translation>Falha no carregamento.</translation>
    </message>
</context>
<context>
    <name>DestinationCheck</name>
    <message>
        <source>Choose a destination folder for the converted files.</source>
        <translation>Escolha uma pasta de destino para os ficheiros convertidos.</translation>
    </message>
    <message>
        <source>The destination folder %1 does not exist. Choose another folder or create it.</source>
        <translation>A pasta de destino %1 não existe. Escolha outra pasta ou crie-a.</translation>
    </message>
    <message>
        <source>The destination %1 is a file, not a folder. Choose a folder.</source>
        <translation>O destino %1 é um ficheiro, não uma pasta. Escolha uma pasta.</translation>
    </message>
    <message>
        <source>No files can be created in the destination folder %1: it is read-only or you may not write there. Choose another folder.</source>
        <translation>Não é possível criar ficheiros na pasta de destino %1: é só de leitura ou não tem permissão para escrever nela. Escolha outra pasta.</translation>
    </message>
    <message>
        <source>The destination folder %1 has %2 MB free, but this conversion needs about %3 MB. Free some space or choose another folder.</source>
        <translation>A pasta de destino %1 tem %2 MB livres, mas esta conversão precisa de cerca de %3 MB. Liberte espaço ou escolha outra pasta.</translation>
    </message>
    <message>
        <source>The destination folder %1 went away during the conversion; nothing was saved.</source>
        <translation>A pasta de destino %1 desapareceu durante a conversão; nada foi guardado.</translation>
    </message>
    <message>
        <source>The destination folder %1 stopped taking files during the conversion; nothing was saved.</source>
        <translation>A pasta de destino %1 deixou de aceitar ficheiros durante a conversão; nada foi guardado.</translation>
    </message>
</context>
<context>
    <name>IfUploadManager</name>
    <message>
        <source>Zidadarero does not have permission to upload files to your account. Do you want to grant permission to Zidadarero?</source>
        <translation>O Zidadarero não tem permissão para carregar ficheiros na sua conta. Pretende conceder permissão ao Zidadarero?</translation>
    </message>
    <message>
        <source>Connection time out</source>
        <translation>Tempo limite de ligação esgotado</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>Erro de rede!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login Dropbox again!</source>
        <translation>O perfil de utilizador é inconsistente. Inicie sessão novamente no Dropbox!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login Google Drive again!</source>
        <translation>O perfil de utilizador é inconsistente. Inicie sessão novamente no Google Drive!</translation>
    </message>
    <message>
        <source>User profile is inconsistent, please login YouTube again!</source>
        <translation>O perfil de utilizador é inconsistente. Inicie sessão novamente no YouTube!</translation>
    </message>
    <message>
        <source>%1 refused the upload: the account&apos;s quota is used up. Free some space or try again later.</source>
        <translation>%1 recusou o carregamento: a quota da conta está esgotada. Liberte espaço ou tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>%1 refused the upload: too many requests in a short time, even after waiting. Try again later.</source>
        <translation>%1 recusou o carregamento: demasiados pedidos num curto espaço de tempo, mesmo após esperar. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>This installation of the program has no client credentials for %1, so accounts cannot be linked and nothing can be uploaded there.

For whoever installs the program: register a client with %1 (the README explains how), then set %2 and %3, or %4 and %5 in the credentials file %6.</source>
        <translation>Esta instalação do programa não tem credenciais de cliente para %1, por isso não é possível associar contas nem enviar nada para lá.

Para quem instala o programa: registe um cliente em %1 (o README explica como) e defina %2 e %3, ou %4 e %5 no ficheiro de credenciais %6.</translation>
    </message>
    <message>
        <source>%1 sent the request on to another site. It was not followed, so that the account&apos;s authorisation stays with %1.</source>
        <translation>%1 reencaminhou o pedido para outro site. O reencaminhamento não foi seguido, para que a autorização da conta fique no %1.</translation>
    </message>
</context>
<context>
    <name>LumoConvert</name>
    <message>
        <source>File information</source>
        <translation>Informações do ficheiro</translation>
    </message>
    <message>
        <source>Video stream number:</source>
        <translation>Número de fluxos de vídeo:</translation>
    </message>
    <message>
        <source>Video stream type:</source>
        <translation>Tipo de fluxos de vídeo:</translation>
    </message>
    <message>
        <source>Conversion Settings</source>
        <translation>Definições de conversão</translation>
    </message>
    <message>
        <source>File Source:</source>
        <translation>Ficheiro de origem:</translation>
    </message>
    <message>
        <source>Choose Destination:</source>
        <translation>Escolher destino:</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Formato de saída:</translation>
    </message>
    <message>
        <source>Embed time label</source>
        <translation>Incorporar marca de tempo</translation>
    </message>
    <message>
        <source>Select layouts(If none selected, will be default):</source>
        <translation>Selecione esquemas (se nenhum for selecionado, será usado o predefinido):</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>Select online services for sharing your items.</source>
        <translation>Selecione os serviços online para partilhar os seus itens.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Destination search / Browse Destination:</source>
        <translation>Procurar / Escolher destino:</translation>
    </message>
    <message>
        <source>Single select!</source>
        <translation>Seleção única!</translation>
    </message>
    <message>
        <source>Press Ctrl for multi-select!</source>
        <translation>Prima Ctrl para seleção múltipla!</translation>
    </message>
    <message>
        <source>Existing file</source>
        <translation>Ficheiro existente</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Should load a lumo file first.</source>
        <translation>Abra primeiro um ficheiro Lumo.</translation>
    </message>
    <message>
        <source>There is no more space of disk for conversion!</source>
        <translation>Não há espaço em disco suficiente para a conversão!</translation>
    </message>
    <message>
        <source>Parsing file:</source>
        <translation>A analisar o ficheiro:</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Tempo decorrido</translation>
    </message>
    <message>
        <source>Canceling:</source>
        <translation>A cancelar:</translation>
    </message>
    <message>
        <source>Transcoding file:</source>
        <translation>A transcodificar o ficheiro:</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tempo restante</translation>
    </message>
    <message>
        <source>Writing file:</source>
        <translation>A escrever o ficheiro:</translation>
    </message>
    <message>
        <source>File Converting Canceled !</source>
        <translation>Conversão do ficheiro cancelada!</translation>
    </message>
    <message>
        <source>None file to be converted</source>
        <translation>Nenhum ficheiro para converter</translation>
    </message>
    <message>
        <source>Error file !</source>
        <translation>Ficheiro com erros!</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>Não é possível abrir o ficheiro!</translation>
    </message>
    <message>
        <source>Fail to convert file!</source>
        <translation>Falha ao converter o ficheiro!</translation>
    </message>
    <message>
        <source>Wrong output directory.</source>
        <translation>Pasta de saída incorreta.</translation>
    </message>
    <message>
        <source>Wrong input directory</source>
        <translation>Pasta de entrada incorreta</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Erro inesperado</translation>
    </message>
    <message>
        <source>Can&apos;t open layout.ini!</source>
        <translation>Não é possível abrir layout.ini!</translation>
    </message>
    <message>
        <source>Can&apos;t open directory of user&apos;s folder!</source>
        <translation>Não é possível abrir a pasta do utilizador!</translation>
    </message>
    <message>
        <source>There is no more space of disk with user&apos;s folder!</source>
        <translation>Não há espaço em disco suficiente na pasta do utilizador!</translation>
    </message>
    <message>
        <source>Fail to parse .lumo file!</source>
        <translation>Falha ao analisar o ficheiro .lumo!</translation>
    </message>
    <message>
        <source>Fail to build .mov file!</source>
        <translation>Falha ao criar o ficheiro .mov!</translation>
    </message>
    <message>
        <source>Can&apos;t convert file with format H261.</source>
        <translation>Não é possível converter ficheiros no formato H.261.</translation>
    </message>
    <message>
        <source>Converting %1, please wait...</source>
        <translation>A converter %1, aguarde...</translation>
    </message>
    <message>
        <source>Do you want to replace the file %1?</source>
        <translation>Pretende substituir o ficheiro %1?</translation>
    </message>
    <message>
        <source>No local port is free for the conversion&apos;s progress.</source>
        <translation>Nenhuma porta local está livre para o progresso da conversão.</translation>
    </message>
    <message>
        <source>Memory limit:</source>
        <translation>Limite de memória:</translation>
    </message>
    <message>
        <source>Memory the conversion may use. The default is a quarter of this computer&apos;s memory, from 400 MB to 4096 MB.</source>
        <translation>Memória que a conversão pode usar. O padrão é um quarto da memória deste computador, de 400 MB a 4096 MB.</translation>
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
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>The output file %1 cannot be created.</source>
        <translation>Não é possível criar o ficheiro de saída %1.</translation>
    </message>
    <message>
        <source>M4A (sound only)</source>
        <translation>M4A (só som)</translation>
    </message>
    <message>
        <source>WAV (sound only)</source>
        <translation>WAV (só som)</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Intervalo:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>start</source>
        <translation>início</translation>
    </message>
    <message>
        <source>end</source>
        <translation>fim</translation>
    </message>
    <message>
        <source>Seconds, or [h:]mm:ss; empty: the whole recording</source>
        <translation>Segundos, ou [h:]mm:ss; vazio: a gravação inteira</translation>
    </message>
    <message>
        <source>Player position</source>
        <translation>Posição do leitor</translation>
    </message>
    <message>
        <source>From where the player is in this recording</source>
        <translation>A partir do ponto em que o leitor está nesta gravação</translation>
    </message>
    <message>
        <source>The player is not playing this recording.</source>
        <translation>O leitor não está a reproduzir esta gravação.</translation>
    </message>
    <message>
        <source>%1 is not a time: write seconds, or [h:]mm:ss.</source>
        <translation>%1 não é um tempo: escreva segundos ou [h:]mm:ss.</translation>
    </message>
    <message>
        <source>The range must start before it ends, within the recording (%1).</source>
        <translation>O intervalo tem de começar antes de terminar, dentro da gravação (%1).</translation>
    </message>
    <message>
        <source>The range lies outside the recording.</source>
        <translation>O intervalo está fora da gravação.</translation>
    </message>
    <message>
        <source>Converting %1 (%2 of %3), please wait...</source>
        <translation>A converter %1 (%2 de %3), aguarde...</translation>
    </message>
    <message>
        <source>%1 recordings</source>
        <translation>%1 gravações</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>em espera</translation>
    </message>
    <message>
        <source>converting</source>
        <translation>a converter</translation>
    </message>
    <message>
        <source>done</source>
        <translation>concluído</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>falhou</translation>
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
        <translation>Não é possível iniciar o conversor.</translation>
    </message>
    <message>
        <source>None file to be converted</source>
        <translation>Nenhum ficheiro para converter</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>The username or password is incorrect</source>
        <translation>O nome de utilizador ou a palavra-passe estão incorretos</translation>
    </message>
    <message>
        <source>LumoConvert.exe has been called by other application!</source>
        <translation>O LumoConvert.exe já está a ser utilizado por outra aplicação!</translation>
    </message>
    <message>
        <source>No files to upload!</source>
        <translation>Não há ficheiros para carregar!</translation>
    </message>
    <message>
        <source>Should select effective services!</source>
        <translation>Selecione serviços válidos!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>A ligar</translation>
    </message>
    <message>
        <source>Request token...</source>
        <translation>A pedir o token...</translation>
    </message>
    <message>
        <source>Request token Failed!</source>
        <translation>Falha no pedido do token!</translation>
    </message>
    <message>
        <source>Request token Complete!</source>
        <translation>Pedido do token concluído!</translation>
    </message>
</context>
<context>
    <name>RecordingMarks</name>
    <message>
        <source>Content shared at %1</source>
        <translation>Conteúdo partilhado em %1</translation>
    </message>
    <message>
        <source>Content stopped at %1</source>
        <translation>Conteúdo parado em %1</translation>
    </message>
    <message>
        <source>Far camera at %1</source>
        <translation>Câmara remota em %1</translation>
    </message>
    <message>
        <source>Far camera left at %1</source>
        <translation>Câmara remota saiu em %1</translation>
    </message>
    <message>
        <source>Near camera at %1</source>
        <translation>Câmara local em %1</translation>
    </message>
    <message>
        <source>Near camera left at %1</source>
        <translation>Câmara local saiu em %1</translation>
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
        <translation>%1 ficheiros em %2</translation>
    </message>
    <message>
        <source>The recording is damaged: %1 bytes could not be read and were skipped.</source>
        <translation>A gravação está danificada: não foi possível ler %1 bytes, que foram ignorados.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
</context>
<context>
    <name>ServiceRow</name>
    <message>
        <source>Not linked</source>
        <translation>Não associado</translation>
    </message>
    <message>
        <source>Linked</source>
        <translation>Associado</translation>
    </message>
    <message>
        <source>Linked: %1</source>
        <translation>Associado: %1</translation>
    </message>
    <message>
        <source>Link…</source>
        <translation>Associar…</translation>
    </message>
    <message>
        <source>Link a %1 account in the settings window</source>
        <translation>Associar uma conta %1 na janela de definições</translation>
    </message>
    <message>
        <source>Link %1</source>
        <translation>Associar %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Setting</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Image Setting</source>
        <translation>Definições de imagem</translation>
    </message>
    <message>
        <source>Upload Setting</source>
        <translation>Definições de carregamento</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Versão %1

%2</translation>
    </message>
</context>
<context>
    <name>SettingsImage</name>
    <message>
        <source>Default file location</source>
        <translation>Localização predefinida dos ficheiros</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>Formato de ficheiro</translation>
    </message>
    <message>
        <source>Bitmaps(*.bmp)</source>
        <translation>Mapas de bits (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG Image Files(*.jpg)</source>
        <translation>Imagens JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>Portable Network Graphics(*.png)</source>
        <translation>Imagens PNG (*.png)</translation>
    </message>
    <message>
        <source>Destination search / Browse Destination:</source>
        <translation>Procurar / Escolher destino:</translation>
    </message>
</context>
<context>
    <name>SettingsUpload</name>
    <message>
        <source>Activate</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Desassociar</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Pasta:</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Associar</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The file path is too long to be handed to the running program:
%1</source>
        <translation>O caminho do ficheiro é demasiado longo para ser passado ao programa em execução:
%1</translation>
    </message>
    <message>
        <source>You&apos;ve already opened this application!</source>
        <translation>Esta aplicação já está aberta!</translation>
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
        <translation>Converter ficheiros</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>A converter</translation>
    </message>
    <message>
        <source>Upload Files</source>
        <translation>Carregar ficheiros</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>A carregar...</translation>
    </message>
</context>
<context>
    <name>UiYouTubeUpload</name>
    <message>
        <source>Upload to YouTube</source>
        <translation>Carregar no YouTube</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Palavra-chave</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Privacidade</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add the chapters to the description</source>
        <translation>Adicionar os capítulos à descrição</translation>
    </message>
</context>
<context>
    <name>UiYouTubeUploadItem</name>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Palavra-chave</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Privacidade</translation>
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
        <translation>Carregar</translation>
    </message>
    <message>
        <source>Select online services for sharing your items.</source>
        <translation>Selecione os serviços online para partilhar os seus itens.</translation>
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
        <translation>Adicione itens arrastando-os para esta caixa</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Support Service</source>
        <translation>Serviço suportado</translation>
    </message>
    <message>
        <source>to YouTube</source>
        <translation>para o YouTube</translation>
    </message>
    <message>
        <source>to Dropbox</source>
        <translation>para o Dropbox</translation>
    </message>
    <message>
        <source>to Google Drive</source>
        <translation>para o Google Drive</translation>
    </message>
    <message>
        <source>Preparing upload process.</source>
        <translation>A preparar o carregamento.</translation>
    </message>
    <message>
        <source>Preparing upload file: %1</source>
        <translation>A preparar o carregamento do ficheiro: %1</translation>
    </message>
    <message>
        <source>Uploading file: %1</source>
        <translation>A carregar o ficheiro: %1</translation>
    </message>
    <message>
        <source>Transporting file: %1</source>
        <translation>A transferir o ficheiro: %1</translation>
    </message>
    <message>
        <source>Add files…</source>
        <translation>Adicionar ficheiros…</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Adicionar ficheiros</translation>
    </message>
    <message>
        <source>Videos, pictures and recordings</source>
        <translation>Vídeos, imagens e gravações</translation>
    </message>
</context>
<context>
    <name>dazidaz_player</name>
    <message>
        <source>Start Recording</source>
        <translation>Iniciar gravação</translation>
    </message>
    <message>
        <source>Start Export</source>
        <translation>Iniciar exportação</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Lumo files (*.lumo)</source>
        <translation>Ficheiros Lumo (*.lumo)</translation>
    </message>
    <message>
        <source>Should load a lumo file first.</source>
        <translation>Abra primeiro um ficheiro Lumo.</translation>
    </message>
    <message>
        <source>Failed to play this file!</source>
        <translation>Não é possível reproduzir este ficheiro!</translation>
    </message>
    <message>
        <source>Zidadarero is playing!</source>
        <translation>O Zidadarero está a reproduzir!</translation>
    </message>
    <message>
        <source>Please stop playing first</source>
        <translation>Pare primeiro a reprodução</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>Não é possível abrir o ficheiro!</translation>
    </message>
    <message>
        <source>LumoConvert.exe has been called by other application!</source>
        <translation>O LumoConvert.exe já está a ser utilizado por outra aplicação!</translation>
    </message>
    <message>
        <source>Loading file, please wait...</source>
        <translation>A abrir o ficheiro, aguarde...</translation>
    </message>
    <message>
        <source>Error occur when playing file:</source>
        <translation>Erro ao reproduzir o ficheiro:</translation>
    </message>
    <message>
        <source>open file</source>
        <translation>Abrir ficheiro</translation>
    </message>
    <message>
        <source>backward</source>
        <translation>Recuar</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>ScreenShot</source>
        <translation>Captura de ecrã</translation>
    </message>
    <message>
        <source>change layout</source>
        <translation>Mudar esquema</translation>
    </message>
    <message>
        <source>Convert &amp; Upload</source>
        <translation>Converter e carregar</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Guardado em %1</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>Não foi possível guardar %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>volume</translation>
    </message>
    <message>
        <source>volume (Up, Down; mute: M)</source>
        <translation>volume (Cima, Baixo; sem som: M)</translation>
    </message>
    <message>
        <source>position</source>
        <translation>posição</translation>
    </message>
    <message>
        <source>position (Left, Right: 10 seconds)</source>
        <translation>posição (Esquerda, Direita: 10 segundos)</translation>
    </message>
    <message>
        <source>video</source>
        <translation>vídeo</translation>
    </message>
    <message>
        <source>file name</source>
        <translation>nome do ficheiro</translation>
    </message>
    <message>
        <source>elapsed and total time</source>
        <translation>tempo decorrido e total</translation>
    </message>
    <message>
        <source>logo</source>
        <translation>logótipo</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>a ler</translation>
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
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>%1 large, %2 small</source>
        <translation>%1 grande, %2 pequeno</translation>
    </message>
    <message>
        <source>%1 beside %2</source>
        <translation>%1 ao lado de %2</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Ficheiros recentes</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Esquema</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Ecrã inteiro</translation>
    </message>
    <message>
        <source>Only recordings can be played.</source>
        <translation>Só é possível reproduzir gravações.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a recording (.lumo file).</source>
        <translation>&quot;%1&quot; não é uma gravação (ficheiro .lumo).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found in %2.</source>
        <translation>&quot;%1&quot; não foi encontrado em %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file.</source>
        <translation>&quot;%1&quot; não é um ficheiro.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <translation>Não é possível ler &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a recording: it does not begin with a recording header.</source>
        <translation>&quot;%1&quot; não é uma gravação: não começa com um cabeçalho de gravação.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: it cannot be read past byte %2 of %3.</source>
        <translation>&quot;%1&quot; está danificado: não pode ser lido para além do byte %2 de %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read.</source>
        <translation>Não é possível ler &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be played.</source>
        <translation>Não foi possível reproduzir &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>10 seconds back</source>
        <translation>Recuar 10 segundos</translation>
    </message>
    <message>
        <source>10 seconds on</source>
        <translation>Avançar 10 segundos</translation>
    </message>
    <message>
        <source>Louder</source>
        <translation>Mais alto</translation>
    </message>
    <message>
        <source>Quieter</source>
        <translation>Mais baixo</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Sair do ecrã inteiro</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>%1 large, %2 and %3 small</source>
        <translation>%1 grande, %2 e %3 pequenos</translation>
    </message>
    <message>
        <source>Resumed at %1 (Home: from the start)</source>
        <translation>Retomado em %1 (Home: desde o início)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Mais rápido</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Mais lento</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Velocidade normal</translation>
    </message>
    <message>
        <source>Next mark</source>
        <translation>Marca seguinte</translation>
    </message>
    <message>
        <source>Previous mark</source>
        <translation>Marca anterior</translation>
    </message>
    <message>
        <source>From the start</source>
        <translation>Desde o início</translation>
    </message>
    <message>
        <source>Open a recording (%1)</source>
        <translation>Abra uma gravação (%1)</translation>
    </message>
    <message>
        <source>Recently opened:</source>
        <translation>Abertos recentemente:</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>Imagem seguinte</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>Imagem anterior</translation>
    </message>
</context>
<context>
    <name>myListView</name>
    <message>
        <source>size:%1MB</source>
        <translation>tamanho: %1 MB</translation>
    </message>
</context>
</TS>
