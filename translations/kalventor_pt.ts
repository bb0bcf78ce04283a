<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>BeaconWindow</name>
    <message>
        <source>BEACON</source>
        <translation>BALIZA</translation>
    </message>
    <message>
        <source>Period (minutes)</source>
        <translation>Período (minutos)</translation>
    </message>
    <message>
        <source>Check to start the beacon</source>
        <translation>Marque para iniciar a baliza</translation>
    </message>
    <message>
        <source>TX command only when sending the beacon</source>
        <translation>Comando TX só ao enviar a baliza</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Cabeçalho</translation>
    </message>
    <message>
        <source>Check to play the current time (= QTR hh:mm)</source>
        <translation>Marque para enviar a hora atual (= QTR hh:mm)</translation>
    </message>
    <message>
        <source>Check boxes below to add preset messages</source>
        <translation>Marque as caixas abaixo para juntar mensagens gravadas</translation>
    </message>
    <message>
        <source>= MSG1</source>
        <translation>= MSG1</translation>
    </message>
    <message>
        <source>= MSG2</source>
        <translation>= MSG2</translation>
    </message>
    <message>
        <source>= MSG3</source>
        <translation>= MSG3</translation>
    </message>
    <message>
        <source>= MSG4</source>
        <translation>= MSG4</translation>
    </message>
    <message>
        <source>= MSG5</source>
        <translation>= MSG5</translation>
    </message>
    <message>
        <source>= MSG6</source>
        <translation>= MSG6</translation>
    </message>
    <message>
        <source>Text file to play (Clear if none)</source>
        <translation>Ficheiro de texto a enviar (vazio se nenhum)</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>End of Message</source>
        <translation>Fim da mensagem</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>TESTE</translation>
    </message>
</context>
<context>
    <name>DemoWindow</name>
    <message>
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Maior</translation>
    </message>
    <message>
        <source>Line up</source>
        <translation>Linha acima</translation>
    </message>
    <message>
        <source>Line down</source>
        <translation>Linha abaixo</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>Página acima</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>Página abaixo</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Tocar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
</context>
<context>
    <name>EntrySheetWindow</name>
    <message>
        <source>Entry sheet</source>
        <translation>Folha de entrada</translation>
    </message>
</context>
<context>
    <name>FilePanel</name>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>UFT8 =&gt; ANSI</source>
        <translation>UTF8 =&gt; ANSI</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>Add noise. Click right to set level</source>
        <translation>Adiciona ruído. Clique direito para ajustar o nível</translation>
    </message>
    <message>
        <source>Add QSB. Click right to set level</source>
        <translation>Adiciona QSB. Clique direito para ajustar o nível</translation>
    </message>
    <message>
        <source>Add frequency drift. Click right to set level</source>
        <translation>Adiciona deriva de frequência. Clique direito para ajustar o nível</translation>
    </message>
</context>
<context>
    <name>FilterWindow</name>
    <message>
        <source>AUDIO FILTER SETTING</source>
        <translation>AJUSTE DO FILTRO DE ÁUDIO</translation>
    </message>
    <message>
        <source>Center Frequency</source>
        <translation>Frequência central</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Largura de banda</translation>
    </message>
    <message>
        <source>Check to activate the filter</source>
        <translation>Marque para ativar o filtro</translation>
    </message>
    <message>
        <source>Note that the filtering is applied only on the active audio channel.</source>
        <translation>A filtragem só se aplica ao canal de áudio ativo.</translation>
    </message>
</context>
<context>
    <name>InfoWindow</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Other free softwares are available on my Web site.</source>
        <translation>Outros programas gratuitos estão disponíveis no meu site.</translation>
    </message>
    <message>
        <source>Check if I am up to date</source>
        <translation>Verificar se estou atualizado</translation>
    </message>
    <message>
        <source>Look for a new release when opening KALVENTOR.</source>
        <translation>Procurar uma nova versão ao abrir o KALVENTOR.</translation>
    </message>
</context>
<context>
    <name>InstructorWindow</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Instructor limitations</source>
        <translation>Limitações do instrutor</translation>
    </message>
    <message>
        <source>Masked file</source>
        <translation>Arquivo oculto</translation>
    </message>
    <message>
        <source>Masked random</source>
        <translation>Aleatório oculto</translation>
    </message>
    <message>
        <source>Fixed speed</source>
        <translation>Velocidade fixa</translation>
    </message>
    <message>
        <source>Fixed note</source>
        <translation>Nota fixa</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Senha incorreta</translation>
    </message>
    <message>
        <source>Please create a password to accept limitations</source>
        <translation>Crie uma senha para aceitar as limitações</translation>
    </message>
    <message>
        <source>Check to inhibit Instructor mode (password required)</source>
        <translation>Marque para desativar o modo instrutor (senha necessária)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>LessonChoicePanel</name>
    <message>
        <source>Input 55 characters maximum or choose a lesson</source>
        <translation>Introduza no máximo 55 caracteres ou escolha uma lição</translation>
    </message>
    <message>
        <source>The current set of lessons is: LOCAL</source>
        <translation>O conjunto de lições atual é: LOCAL</translation>
    </message>
    <message>
        <source>Double-click to enter the lesson. Right click to create or to modify the selected lesson</source>
        <translation>Duplo clique para entrar na lição. Clique direito para criar ou modificar a lição selecionada</translation>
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
        <source>Set lessons</source>
        <translation>Ajustar lições</translation>
    </message>
    <message>
        <source>Non-Morse characters will not be played</source>
        <translation>Os caracteres sem código Morse não serão tocados</translation>
    </message>
</context>
<context>
    <name>LessonHelpWindow</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Double-click to enter the lesson. Right click to create or to modify the selected lesson</source>
        <translation>Duplo clique para entrar na lição. Clique direito para criar ou modificar a lição selecionada</translation>
    </message>
    <message>
        <source>Alternatively, to change the set of lessons, use menu Tools/Lesson settings</source>
        <translation>Também pode mudar o conjunto de lições no menu Ferramentas/Ajustes das lições</translation>
    </message>
    <message>
        <source>More help</source>
        <translation>Mais ajuda</translation>
    </message>
</context>
<context>
    <name>LessonSettingsPanel</name>
    <message>
        <source>LESSON SETTINGS</source>
        <translation>AJUSTES DAS LIÇÕES</translation>
    </message>
    <message>
        <source>MY LOCAL LESSONS</source>
        <translation>AS MINHAS LIÇÕES LOCAIS</translation>
    </message>
    <message>
        <source>&lt;= Choose a lesson number (1..60)</source>
        <translation>&lt;= Escolha um número de lição (1..60)</translation>
    </message>
    <message>
        <source>Input 55 characters maximum and enter</source>
        <translation>Introduza no máximo 55 caracteres e prima Enter</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>After lesson number&apos;s text is entered and you exit this box, you can then use this lesson in the Quiz or Random portion</source>
        <translation>Depois de introduzir o texto da lição e sair desta caixa, pode usar a lição no Quiz ou nos caracteres aleatórios</translation>
    </message>
    <message>
        <source>Choose local lessons</source>
        <translation>Escolher as lições locais</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>LESSONS according to the KOCH method</source>
        <translation>LIÇÕES segundo o método KOCH</translation>
    </message>
    <message>
        <source>Enter characters in order of learning</source>
        <translation>Introduza os caracteres pela ordem de aprendizagem</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Repor</translation>
    </message>
    <message>
        <source>Note: [BT] is character = ; [AR] is character + ; [SK] is character &gt; ; [error] is character &lt;</source>
        <translation>Nota: [BT] é o carácter = ; [AR] é o carácter + ; [SK] é o carácter &gt; ; [erro] é o carácter &lt;</translation>
    </message>
    <message>
        <source>Choose the KOCH method</source>
        <translation>Escolher o método KOCH</translation>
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
    <name>LocalCharacterPanel</name>
    <message>
        <source>LOCAL CHARACTER ENTRY</source>
        <translation>INTRODUÇÃO DE UM CARÁCTER LOCAL</translation>
    </message>
    <message>
        <source>&lt;= Input a printable character</source>
        <translation>&lt;= Introduza um carácter imprimível</translation>
    </message>
    <message>
        <source>&lt;= Input the dot/dash code</source>
        <translation>&lt;= Introduza o código de pontos e traços</translation>
    </message>
    <message>
        <source>&lt;= Comment</source>
        <translation>&lt;= Comentário</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Standard characters cannot be modified</source>
        <translation>Os caracteres padrão não podem ser modificados</translation>
    </message>
</context>
<context>
    <name>LocalizedTexts</name>
    <message>
        <source>Replay &amp;Text</source>
        <translation>Repetir o &amp;texto</translation>
    </message>
    <message>
        <source>Resume &amp;Text</source>
        <translation>Retomar o &amp;texto</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Alternatively, to change the set of lessons, use menu Tools/Lesson settings</source>
        <translation>Também pode mudar o conjunto de lições no menu Ferramentas/Ajustes das lições</translation>
    </message>
    <message>
        <source>(Equal occurrence)</source>
        <translation>(Ocorrência igual)</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lição</translation>
    </message>
    <message>
        <source>local</source>
        <translation>local</translation>
    </message>
    <message>
        <source>Word length= </source>
        <translation>Comprimento das palavras= </translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatório</translation>
    </message>
    <message>
        <source>Leading Vs</source>
        <translation>Com Vs iniciais</translation>
    </message>
    <message>
        <source>No leading Vs</source>
        <translation>Sem Vs iniciais</translation>
    </message>
    <message>
        <source>Mixed Characters</source>
        <translation>Caracteres misturados</translation>
    </message>
    <message>
        <source>Non-mixed characters</source>
        <translation>Caracteres não misturados</translation>
    </message>
    <message>
        <source>Callsigns</source>
        <translation>Indicativos</translation>
    </message>
    <message>
        <source>Spacing between characters</source>
        <translation>Espaçamento entre caracteres</translation>
    </message>
    <message>
        <source>Characters remaining </source>
        <translation>Caracteres restantes </translation>
    </message>
    <message>
        <source>To change the font, please set Enlarge to 100%</source>
        <translation>Para mudar o tipo de letra, defina a ampliação para 100%</translation>
    </message>
    <message>
        <source>Not enough memory !</source>
        <translation>Memória insuficiente !</translation>
    </message>
    <message>
        <source>Can&apos;t open the sound card !</source>
        <translation>Não é possível abrir a placa de som !</translation>
    </message>
    <message>
        <source>The local characters page is full !</source>
        <translation>A página dos caracteres locais está cheia !</translation>
    </message>
    <message>
        <source>No morse characters to play !</source>
        <translation>Nenhum carácter Morse para tocar !</translation>
    </message>
    <message>
        <source>Stop random before clearing !</source>
        <translation>Pare o aleatório antes de apagar !</translation>
    </message>
    <message>
        <source>Nothing to clear !</source>
        <translation>Nada para apagar !</translation>
    </message>
    <message>
        <source>Nothing to copy! Please select a text.</source>
        <translation>Nada para copiar! Selecione um texto.</translation>
    </message>
    <message>
        <source>The Text file must have less than 10000 lines!</source>
        <translation>O ficheiro de texto deve ter menos de 10000 linhas!</translation>
    </message>
    <message>
        <source>Stop random before recording !</source>
        <translation>Pare o aleatório antes de gravar !</translation>
    </message>
    <message>
        <source>Nothing to record !</source>
        <translation>Nada para gravar !</translation>
    </message>
    <message>
        <source>Stop playing before recording !</source>
        <translation>Pare a reprodução antes de gravar !</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>Erro de escrita</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Erro de ficheiro</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>Não é possível abrir o ficheiro !</translation>
    </message>
    <message>
        <source>WEB or file error</source>
        <translation>Erro da WEB ou do ficheiro</translation>
    </message>
    <message>
        <source>Downloading the news...</source>
        <translation>A transferir as notícias...</translation>
    </message>
    <message>
        <source>Stop playing before changing sound card !</source>
        <translation>Pare a reprodução antes de mudar de placa de som !</translation>
    </message>
    <message>
        <source>Starting and ending characters must be different !</source>
        <translation>Os caracteres inicial e final devem ser diferentes !</translation>
    </message>
    <message>
        <source>You quit ! Are you sure ?</source>
        <translation>Vai sair ! Tem a certeza ?</translation>
    </message>
    <message>
        <source>This character has already a built-in Morse code. Do you confirm its creation as local ?</source>
        <translation>Este carácter já tem um código Morse próprio. Confirma a sua criação como carácter local ?</translation>
    </message>
    <message>
        <source>This character has already a built-in Morse code. Do you confirm the creation as shortcut ?</source>
        <translation>Este carácter já tem um código Morse próprio. Confirma a sua criação como atalho ?</translation>
    </message>
    <message>
        <source>Shortcut page is full !</source>
        <translation>A página dos atalhos está cheia !</translation>
    </message>
    <message>
        <source>This code is too long: a character is played with at most %1 dots and dashes.</source>
        <translation>Este código é demasiado longo: um carácter é tocado com no máximo %1 pontos e traços.</translation>
    </message>
    <message>
        <source>This local character of kalventor.ini is ignored:
%1
%2</source>
        <translation>Este carácter local de kalventor.ini é ignorado:
%1
%2</translation>
    </message>
    <message>
        <source>The line is not &quot; c  code  comment&quot; for a character that is not a letter, a figure or a stop, or the character is already defined.</source>
        <translation>A linha não tem a forma &quot; c  código  comentário&quot; para um carácter que não é letra, algarismo nem pontuação, ou o carácter já está definido.</translation>
    </message>
    <message>
        <source>Its code has more than %1 dots and dashes and could not be played.</source>
        <translation>O seu código tem mais de %1 pontos e traços e não poderia ser tocado.</translation>
    </message>
    <message>
        <source>There are already 26 local characters.</source>
        <translation>Já existem 26 caracteres locais.</translation>
    </message>
    <message>
        <source>Can&apos;t create kalventor.ini !</source>
        <translation>Não é possível criar kalventor.ini !</translation>
    </message>
    <message>
        <source>Can&apos;t read kalventor.ini !
%1: %2
%3</source>
        <translation>Não é possível ler kalventor.ini !
%1: %2
%3</translation>
    </message>
    <message>
        <source>The default settings are used and will not be saved.</source>
        <translation>São usados os ajustes predefinidos, que não serão guardados.</translation>
    </message>
    <message>
        <source>The default settings are used and will be saved in %1.</source>
        <translation>São usados os ajustes predefinidos, que serão guardados em %1.</translation>
    </message>
    <message>
        <source>The settings come from %1, whose folder is read-only.
They will be saved in %2.</source>
        <translation>Os ajustes vêm de %1, cuja pasta é só de leitura.
Serão guardados em %2.</translation>
    </message>
    <message>
        <source>WARNING : Only ASCII / ANSI files supported. If your text is UFT8, depress once the button [U&gt;A] to convert into ANSI</source>
        <translation>ATENÇÃO : só são suportados ficheiros ASCII / ANSI. Se o seu texto estiver em UTF8, prima uma vez o botão [U&gt;A] para o converter para ANSI</translation>
    </message>
    <message>
        <source>Play F&amp;ile</source>
        <translation>Tocar f&amp;icheiro</translation>
    </message>
    <message>
        <source>Resume F&amp;ile</source>
        <translation>Retomar f&amp;icheiro</translation>
    </message>
    <message>
        <source>QUIZ - Report</source>
        <translation>QUIZ - Relatório</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Tocados</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Erros</translation>
    </message>
    <message>
        <source>Success (%)</source>
        <translation>Sucesso (%)</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Caracteres</translation>
    </message>
    <message>
        <source>Can&apos;t create Quiz file</source>
        <translation>Não é possível criar o ficheiro do Quiz</translation>
    </message>
    <message>
        <source>These characters need more review:</source>
        <translation>Estes caracteres precisam de mais revisão:</translation>
    </message>
    <message>
        <source>wait</source>
        <translation>aguarde</translation>
    </message>
    <message>
        <source>error</source>
        <translation>erro</translation>
    </message>
    <message>
        <source>transmit</source>
        <translation>transmita</translation>
    </message>
    <message>
        <source>end</source>
        <translation>fim</translation>
    </message>
    <message>
        <source>understood</source>
        <translation>entendido</translation>
    </message>
    <message>
        <source>No Joystick !</source>
        <translation>Sem joystick !</translation>
    </message>
    <message>
        <source>No COM ..</source>
        <translation>Sem COM ..</translation>
    </message>
    <message>
        <source>No COM ...</source>
        <translation>Sem COM ...</translation>
    </message>
    <message>
        <source>No COM .....</source>
        <translation>Sem COM .....</translation>
    </message>
    <message>
        <source>No COM !</source>
        <translation>Sem COM !</translation>
    </message>
    <message>
        <source>Sound card error. Audio decoding unavailable. Check connections or other users then restart Kalventor</source>
        <translation>Erro da placa de som. Descodificação de áudio indisponível. Verifique as ligações ou outros utilizadores e reinicie o Kalventor</translation>
    </message>
    <message>
        <source>When using the mouse buttons to send Morse code, the mouse cursor must remains on the KEY image</source>
        <translation>Ao manipular Morse com os botões do rato, o cursor tem de ficar sobre a imagem do MANIPULADOR</translation>
    </message>
    <message>
        <source>Error COM</source>
        <translation>Erro de COM</translation>
    </message>
    <message>
        <source>Enter a VALID address as a 4 hexadecimal character string.
This address must be associated to an existing LPT port.
A non-valid address may generate a system error!
</source>
        <translation>Introduza um endereço VÁLIDO de 4 caracteres hexadecimais.
Este endereço tem de corresponder a uma porta LPT existente.
Um endereço inválido pode causar um erro do sistema!
</translation>
    </message>
    <message>
        <source>Detected LPT ports:
</source>
        <translation>Portas LPT detetadas:
</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>NENHUMA</translation>
    </message>
    <message>
        <source>LPT port address error</source>
        <translation>Erro no endereço da porta LPT</translation>
    </message>
    <message>
        <source>CAUTION ! Your LPT port address must be valid ! KALVENTOR does not verify this address.</source>
        <translation>ATENÇÃO ! O endereço da sua porta LPT tem de ser válido ! O KALVENTOR não verifica este endereço.</translation>
    </message>
    <message>
        <source>You are using the latest release!</source>
        <translation>Está a usar a versão mais recente!</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Real speed (wpm) = %1</source>
        <translation>Velocidade real (ppm) = %1</translation>
    </message>
    <message>
        <source>Spacing between characters=%1 / %2</source>
        <translation>Espaçamento entre caracteres=%1 / %2</translation>
    </message>
    <message>
        <source>You answer at a speed of about %1 wpm</source>
        <translation>Responde a uma velocidade de cerca de %1 ppm</translation>
    </message>
    <message>
        <source>A more recent release is available. See %1</source>
        <translation>Está disponível uma versão mais recente. Veja %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Guardado como %1</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; cannot be stored: only the characters of the Windows-1252 code page can be stored.</source>
        <translation>O caractere &quot;%1&quot; não pode ser guardado: só podem ser guardados os caracteres da página de código Windows-1252.</translation>
    </message>
    <message>
        <source>From your answer times you copy at about %1 wpm</source>
        <translation>Pelos seus tempos de resposta, recebe a cerca de %1 ppm</translation>
    </message>
    <message>
        <source>The settings were not saved when the program last ended.
%1</source>
        <translation>As configurações não foram guardadas quando o programa foi fechado pela última vez.
%1</translation>
    </message>
    <message>
        <source>Path of the serial port:</source>
        <translation>Caminho da porta série:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Enter Text</source>
        <translation>Escreva o texto</translation>
    </message>
    <message>
        <source>Only characters having a morse code are played</source>
        <translation>Só são tocados os caracteres com código Morse</translation>
    </message>
    <message>
        <source>Clear text</source>
        <translation>Apagar o texto</translation>
    </message>
    <message>
        <source>MSG # &gt;&gt;</source>
        <translation>MSG n.º &gt;&gt;</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controlos</translation>
    </message>
    <message>
        <source>Replay &amp;Text</source>
        <translation>Repetir o &amp;texto</translation>
    </message>
    <message>
        <source>Play F&amp;ile</source>
        <translation>Tocar f&amp;icheiro</translation>
    </message>
    <message>
        <source>Continue File</source>
        <translation>Continuar ficheiro</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>to open the system volume control</source>
        <translation>abre o controlo de volume do sistema</translation>
    </message>
    <message>
        <source>Choice</source>
        <translation>Escolha</translation>
    </message>
    <message>
        <source>&amp;Alphabet</source>
        <translation>&amp;Alfabeto</translation>
    </message>
    <message>
        <source>Q &amp;Codes</source>
        <translation>&amp;Códigos Q</translation>
    </message>
    <message>
        <source>A&amp;bbreviations</source>
        <translation>A&amp;breviaturas</translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <translation>Aleató&amp;rio</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Ficheiro</translation>
    </message>
    <message>
        <source>&amp;Quiz</source>
        <translation>&amp;Quiz</translation>
    </message>
    <message>
        <source>Mo&amp;nitoring</source>
        <translation>Esc&amp;uta</translation>
    </message>
    <message>
        <source>On air</source>
        <translation>No ar</translation>
    </message>
    <message>
        <source>PTT ON when lit</source>
        <translation>PTT ativo quando aceso</translation>
    </message>
    <message>
        <source>This is a freeware !</source>
        <translation>Isto é um freeware !</translation>
    </message>
    <message>
        <source>KALVENTOR - Freeware</source>
        <translation>KALVENTOR - Freeware</translation>
    </message>
    <message>
        <source>Click on the character to play</source>
        <translation>Clique no carácter a tocar</translation>
    </message>
    <message>
        <source>Click on the Q code to play</source>
        <translation>Clique no código Q a tocar</translation>
    </message>
    <message>
        <source>Click on the abreviation to play</source>
        <translation>Clique na abreviatura a tocar</translation>
    </message>
    <message>
        <source>Quiz</source>
        <translation>Quiz</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Escuta</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Ferramentas</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Random characters</source>
        <translation>Caracteres &amp;aleatórios</translation>
    </message>
    <message>
        <source>&amp;Word options</source>
        <translation>Opções das palav&amp;ras</translation>
    </message>
    <message>
        <source>W&amp;eight dash/dot</source>
        <translation>Pe&amp;so traço/ponto</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Texto</translation>
    </message>
    <message>
        <source>Continuous &amp;Replay</source>
        <translation>&amp;Repetição contínua</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Diversos</translation>
    </message>
    <message>
        <source>RANDOM: Delay before playing :</source>
        <translation>ALEATÓRIO: espera antes de tocar :</translation>
    </message>
    <message>
        <source>QUIZ: Delay to play the first character</source>
        <translation>QUIZ: espera antes do primeiro carácter</translation>
    </message>
    <message>
        <source>QUIZ: Show errors and wait before resuming</source>
        <translation>QUIZ: mostrar os erros e esperar antes de continuar</translation>
    </message>
    <message>
        <source>MONITORING: Calibration factor if using a double key</source>
        <translation>ESCUTA: fator de calibração com manipulador duplo</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>New release available!</source>
        <translation>Nova versão disponível!</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Espera</translation>
    </message>
    <message>
        <source>&amp;Clear MemoRandom</source>
        <translation>&amp;Apagar MemoRandom</translation>
    </message>
    <message>
        <source>&amp;Save MemoRandom as text file</source>
        <translation>&amp;Guardar MemoRandom como ficheiro de texto</translation>
    </message>
    <message>
        <source>&amp;Record MemoRandom as Wave File</source>
        <translation>G&amp;ravar MemoRandom como ficheiro Wave</translation>
    </message>
    <message>
        <source>&amp;Generate a quick random serial</source>
        <translation>G&amp;erar uma série aleatória rápida</translation>
    </message>
    <message>
        <source>Record Textbox as &amp;Wave File</source>
        <translation>Gravar a caixa de texto como ficheiro &amp;Wave</translation>
    </message>
    <message>
        <source>Save Monitoring as &amp;text file</source>
        <translation>Guardar a escuta como ficheiro de &amp;texto</translation>
    </message>
    <message>
        <source>Clear &amp;Monitoring</source>
        <translation>Apagar a es&amp;cuta</translation>
    </message>
    <message>
        <source>Copy (CTRL+C)</source>
        <translation>Copiar (CTRL+C)</translation>
    </message>
    <message>
        <source>Paste (CTRL+V)</source>
        <translation>Colar (CTRL+V)</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <translation>Sempre à frente</translation>
    </message>
    <message>
        <source>L&amp;ocal characters</source>
        <translation>Caracteres l&amp;ocais</translation>
    </message>
    <message>
        <source>S&amp;hortcuts</source>
        <translation>Atal&amp;hos</translation>
    </message>
    <message>
        <source>&amp;Lesson settings</source>
        <translation>Ajustes das &amp;lições</translation>
    </message>
    <message>
        <source>Local messages</source>
        <translation>Mensagens locais</translation>
    </message>
    <message>
        <source>Beacon</source>
        <translation>Baliza</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Add &amp;VVVVV</source>
        <translation>Adicionar &amp;VVVVV</translation>
    </message>
    <message>
        <source>&amp;Non-mixed characters</source>
        <translation>Caracteres &amp;não misturados</translation>
    </message>
    <message>
        <source>C&amp;allsigns</source>
        <translation>&amp;Indicativos</translation>
    </message>
    <message>
        <source>Always hide when playing</source>
        <translation>Ocultar sempre ao tocar</translation>
    </message>
    <message>
        <source>Lowercase</source>
        <translation>Minúsculas</translation>
    </message>
    <message>
        <source>&amp;Spacing between characters</source>
        <translation>&amp;Espaçamento entre caracteres</translation>
    </message>
    <message>
        <source>Spacing between &amp;words</source>
        <translation>Espaçamento entre &amp;palavras</translation>
    </message>
    <message>
        <source>&amp;Delayed Play</source>
        <translation>Reprodução &amp;diferida</translation>
    </message>
    <message>
        <source>&amp;Masked text</source>
        <translation>Texto &amp;mascarado</translation>
    </message>
    <message>
        <source>QR&amp;I (Pitch)</source>
        <translation>QR&amp;I (tom)</translation>
    </message>
    <message>
        <source>QR&amp;N (noise) settings</source>
        <translation>Ajustes de QR&amp;N (ruído)</translation>
    </message>
    <message>
        <source>QS&amp;B setting</source>
        <translation>Ajuste de QS&amp;B</translation>
    </message>
    <message>
        <source>QR&amp;H settings</source>
        <translation>Ajustes de QR&amp;H</translation>
    </message>
    <message>
        <source>&amp;Audio filter (Monitoring)</source>
        <translation>&amp;Filtro de áudio (Escuta)</translation>
    </message>
    <message>
        <source>Instructor limitations</source>
        <translation>Limitações do instrutor</translation>
    </message>
    <message>
        <source>The Enter key stops Random and Quiz</source>
        <translation>A tecla Enter para o aleatório e o Quiz</translation>
    </message>
    <message>
        <source>Play system sound when Random or Quiz stop</source>
        <translation>Som do sistema quando o aleatório ou o Quiz param</translation>
    </message>
    <message>
        <source>&amp;Hide hints</source>
        <translation>&amp;Ocultar as dicas</translation>
    </message>
    <message>
        <source>Always show the entry &amp;sheet</source>
        <translation>Mostrar sempre a &amp;folha de entrada</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Tipo de letra</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>RANDOM: Enable Replay with right-click on Play</source>
        <translation>ALEATÓRIO: repetir com clique direito em Tocar</translation>
    </message>
    <message>
        <source>FILE: Add a space at the end of each line</source>
        <translation>FICHEIRO: adicionar um espaço no fim de cada linha</translation>
    </message>
    <message>
        <source>FILE: On opening, change starting position by click</source>
        <translation>FICHEIRO: ao abrir, escolher a posição inicial com um clique</translation>
    </message>
    <message>
        <source>FILE: Download AFP news when choosing the &quot;AFP_News_XX&quot; file</source>
        <translation>FICHEIRO: transferir as notícias da AFP ao escolher o ficheiro &quot;AFP_News_XX&quot;</translation>
    </message>
    <message>
        <source>QUIZ: Equal occurrence of each character</source>
        <translation>QUIZ: ocorrência igual de cada carácter</translation>
    </message>
    <message>
        <source>QUIZ: Replay last erroneous character</source>
        <translation>QUIZ: repetir o último carácter errado</translation>
    </message>
    <message>
        <source>QUIZ: Hide the Kalventor report when playing</source>
        <translation>QUIZ: ocultar o relatório Kalventor ao tocar</translation>
    </message>
    <message>
        <source>MONITORING: Text control for kids</source>
        <translation>ESCUTA: controlo do texto para crianças</translation>
    </message>
    <message>
        <source>MONITORING: The Error code (HH) is active</source>
        <translation>ESCUTA: o código de erro (HH) está ativo</translation>
    </message>
    <message>
        <source>MONITORING: Unlimited dash duration if CTRL or single key</source>
        <translation>ESCUTA: duração ilimitada do traço com CTRL ou manipulador simples</translation>
    </message>
    <message>
        <source>MONITORING: Special characters displayed as ANSI characters</source>
        <translation>ESCUTA: caracteres especiais mostrados como caracteres ANSI</translation>
    </message>
    <message>
        <source>MONITORING: Special characters displayed as text</source>
        <translation>ESCUTA: caracteres especiais mostrados como texto</translation>
    </message>
    <message>
        <source>MONITORING: Local characters displayed as text</source>
        <translation>ESCUTA: caracteres locais mostrados como texto</translation>
    </message>
    <message>
        <source>MONITORING: Click filtering (wrt sound card)</source>
        <translation>ESCUTA: filtragem de cliques (conforme a placa de som)</translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation>&amp;Porta</translation>
    </message>
    <message>
        <source>&amp;Sound card</source>
        <translation>Placa de &amp;som</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Entretenimento</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Schematics</source>
        <translation>Esquemas</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Check for a new release when opening KALVENTOR</source>
        <translation>Procurar uma nova versão ao abrir o KALVENTOR</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descer</translation>
    </message>
    <message>
        <source>Next lesson page</source>
        <translation>Página de lições seguinte</translation>
    </message>
    <message>
        <source>Previous lesson page</source>
        <translation>Página de lições anterior</translation>
    </message>
    <message>
        <source>&amp;Letters</source>
        <translation>&amp;Letras</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>&amp;Algarismos</translation>
    </message>
    <message>
        <source>&amp;Stops</source>
        <translation>&amp;Pontuação</translation>
    </message>
    <message>
        <source>L&amp;ocal</source>
        <translation>L&amp;ocais</translation>
    </message>
    <message>
        <source>L&amp;etters + Figures</source>
        <translation>L&amp;etras + Algarismos</translation>
    </message>
    <message>
        <source>&amp;Chosen characters</source>
        <translation>&amp;Caracteres escolhidos</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Todos</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Vocabulário</translation>
    </message>
    <message>
        <source>&amp;2-character length</source>
        <translation>Comprimento de &amp;2 caracteres</translation>
    </message>
    <message>
        <source>&amp;3-character length</source>
        <translation>Comprimento de &amp;3 caracteres</translation>
    </message>
    <message>
        <source>&amp;4-character length</source>
        <translation>Comprimento de &amp;4 caracteres</translation>
    </message>
    <message>
        <source>&amp;5-character length</source>
        <translation>Comprimento de &amp;5 caracteres</translation>
    </message>
    <message>
        <source>&amp;6-character length</source>
        <translation>Comprimento de &amp;6 caracteres</translation>
    </message>
    <message>
        <source>&amp;7-character length</source>
        <translation>Comprimento de &amp;7 caracteres</translation>
    </message>
    <message>
        <source>&amp;8-character length</source>
        <translation>Comprimento de &amp;8 caracteres</translation>
    </message>
    <message>
        <source>&amp;Random length (2 to 8)</source>
        <translation>Comprimento &amp;aleatório (2 a 8)</translation>
    </message>
    <message>
        <source>&amp;3/1 normal</source>
        <translation>&amp;3/1 normal</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Standby 1 s</source>
        <translation>Pausa 1 s</translation>
    </message>
    <message>
        <source>Standby 10 s</source>
        <translation>Pausa 10 s</translation>
    </message>
    <message>
        <source>Standby 1 min</source>
        <translation>Pausa 1 min</translation>
    </message>
    <message>
        <source>Standby 5 min</source>
        <translation>Pausa 5 min</translation>
    </message>
</context>
<context>
    <name>MaskedTextPanel</name>
    <message>
        <source>MASKED TEXT DELIMITORS</source>
        <translation>DELIMITADORES DO TEXTO MASCARADO</translation>
    </message>
    <message>
        <source>&lt;=  Input starting character</source>
        <translation>&lt;=  Introduza o carácter inicial</translation>
    </message>
    <message>
        <source>&lt;=  Input ending character</source>
        <translation>&lt;=  Introduza o carácter final</translation>
    </message>
    <message>
        <source>Texts will be ignored between those two characters</source>
        <translation>O texto entre estes dois caracteres será ignorado</translation>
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
    <name>MessageDialog</name>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do not show this warning anymore</source>
        <translation>Não mostrar mais este aviso</translation>
    </message>
</context>
<context>
    <name>MessagePanel</name>
    <message>
        <source>   LOCAL MESSAGES</source>
        <translation>   MENSAGENS LOCAIS</translation>
    </message>
    <message>
        <source>Click to send this message</source>
        <translation>Clique para enviar esta mensagem</translation>
    </message>
</context>
<context>
    <name>MonitorInfoWindow</name>
    <message>
        <source>MONITORING</source>
        <translation>MONITORIZAÇÃO</translation>
    </message>
    <message>
        <source>Choose keyer port with menu Port</source>
        <translation>Escolha a porta do manipulador no menu Porta</translation>
    </message>
    <message>
        <source>If MOUSE, mouse pointer on the keyer icon down-left</source>
        <translation>Se RATO, ponteiro do rato no ícone do manipulador em baixo à esquerda</translation>
    </message>
    <message>
        <source>If CTRL, click in the text box first: the CTRL key works while it has the focus</source>
        <translation>Se CTRL, clique primeiro na caixa de texto: a tecla CTRL funciona enquanto ela tiver o foco</translation>
    </message>
    <message>
        <source>If COM, click the &quot;ptt&quot; button so that DTR/RTS supply +12 V where your key needs it</source>
        <translation>Se COM, clique no botão &quot;ptt&quot; para que DTR/RTS forneçam +12 V onde o manipulador precisar</translation>
    </message>
    <message>
        <source>Adjust speed by comparing your dot and the E dot from keyboard</source>
        <translation>Ajuste a velocidade comparando o seu ponto com o ponto do E escrito no teclado</translation>
    </message>
    <message>
        <source>&quot;?&quot; is a dot that is too long or a dash that is too short, &quot;!&quot; a dash that is too long</source>
        <translation>&quot;?&quot; é um ponto longo demais ou um traço curto demais, &quot;!&quot; um traço longo demais</translation>
    </message>
    <message>
        <source>More help</source>
        <translation>Mais ajuda</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MonitorPanel</name>
    <message>
        <source>Audio decoding</source>
        <translation>Descodificar áudio</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>ESQUERDA</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <translation>DIREITA</translation>
    </message>
    <message>
        <source>Decoder threshold</source>
        <translation>Limiar</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Audio Filter</source>
        <translation>Filtro de áudio</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Single key</source>
        <translation>Simples</translation>
    </message>
    <message>
        <source>Dual key normal</source>
        <translation>Duplo normal</translation>
    </message>
    <message>
        <source>Dual key reverse</source>
        <translation>Duplo invertido</translation>
    </message>
    <message>
        <source>KEYER port</source>
        <translation>Porta do MANIP.</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Rato</translation>
    </message>
    <message>
        <source>KEY</source>
        <translation>MANIP.</translation>
    </message>
    <message>
        <source>UpperCase</source>
        <translation>Maiúsculas</translation>
    </message>
    <message>
        <source>Clear monitoring</source>
        <translation>Apagar a escuta</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>DTR/RTS supply</source>
        <translation>Alimentação DTR/RTS</translation>
    </message>
    <message>
        <source>Keying hints</source>
        <translation>Dicas de manipulação</translation>
    </message>
    <message>
        <source>for kids</source>
        <translation>para crianças</translation>
    </message>
</context>
<context>
    <name>PortDiscovery</name>
    <message>
        <source>%1 is not a terminal device</source>
        <translation>%1 não é um dispositivo de terminal</translation>
    </message>
    <message>
        <source>%1 is the system console</source>
        <translation>%1 é a consola do sistema</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QuizPanel</name>
    <message>
        <source>Listen and type your answer</source>
        <translation>Ouça e escreva a sua resposta</translation>
    </message>
    <message>
        <source>The current lesson is : </source>
        <translation>A lição atual é : </translation>
    </message>
    <message>
        <source>Click on white box above to choose lesson or use Menu Options/Random characters</source>
        <translation>Clique na caixa branca acima para escolher a lição ou use o menu Opções/Caracteres aleatórios</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>TOCAR</translation>
    </message>
    <message>
        <source>Menu Options/Miscellaneous/QUIZ: to set the delay to play the first character</source>
        <translation>Menu Opções/Diversos/QUIZ: para ajustar a espera antes do primeiro carácter</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>to Stop Quiz</source>
        <translation>para parar o Quiz</translation>
    </message>
    <message>
        <source>&amp;Mark</source>
        <translation>&amp;Marcar</translation>
    </message>
    <message>
        <source>Shorten delay</source>
        <translation>Encurtar a espera</translation>
    </message>
    <message>
        <source>Shorten delay when answer is given</source>
        <translation>Encurtar a espera quando a resposta é dada</translation>
    </message>
    <message>
        <source>Variable speed</source>
        <translation>Velocidade variável</translation>
    </message>
    <message>
        <source>Variable delay</source>
        <translation>Espera variável</translation>
    </message>
    <message>
        <source>Kalventor report</source>
        <translation>Relatório Kalventor</translation>
    </message>
    <message>
        <source>Click the image to hide it or to show it</source>
        <translation>Clique na imagem para a ocultar ou mostrar</translation>
    </message>
    <message>
        <source>Proficiency Score
(Click to hide)</source>
        <translation>Pontuação de proficiência
(clique para ocultar)</translation>
    </message>
    <message>
        <source>These characters need more review:</source>
        <translation>Estes caracteres precisam de mais revisão:</translation>
    </message>
    <message>
        <source>Clear report</source>
        <translation>Apagar o relatório</translation>
    </message>
    <message>
        <source>Detailed report</source>
        <translation>Relatório detalhado</translation>
    </message>
</context>
<context>
    <name>QuizReportWindow</name>
    <message>
        <source>QUIZ - Report</source>
        <translation>QUIZ - Relatório</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>RandomPanel</name>
    <message>
        <source>Change</source>
        <translation>Mudar</translation>
    </message>
    <message>
        <source>Number of characters</source>
        <translation>Número de caracteres</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Tocar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Clear MemoRandom</source>
        <translation>Apagar MemoRandom</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Show entry sheet</source>
        <translation>Mostrar a folha de entrada</translation>
    </message>
    <message>
        <source>Add noise. Click right to set level</source>
        <translation>Adiciona ruído. Clique direito para ajustar o nível</translation>
    </message>
    <message>
        <source>Add QSB. Click right to set level</source>
        <translation>Adiciona QSB. Clique direito para ajustar o nível</translation>
    </message>
    <message>
        <source>Add frequency drift. Click right to set level</source>
        <translation>Adiciona deriva de frequência. Clique direito para ajustar o nível</translation>
    </message>
</context>
<context>
    <name>RecordingPanel</name>
    <message>
        <source>RECORDING AS WAVE FILE</source>
        <translation>GRAVAÇÃO COMO FICHEIRO WAVE</translation>
    </message>
    <message>
        <source>The Wave File Size will be about</source>
        <translation>O ficheiro Wave terá cerca de</translation>
    </message>
    <message>
        <source>Do you want to record anyway ?</source>
        <translation>Quer gravar mesmo assim ?</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Mono 8 bits</source>
        <translation>Mono 8 bits</translation>
    </message>
    <message>
        <source>Mono 16 bits</source>
        <translation>Mono 16 bits</translation>
    </message>
    <message>
        <source>Stereo 8 bits</source>
        <translation>Estéreo 8 bits</translation>
    </message>
    <message>
        <source>Stereo 16 bits</source>
        <translation>Estéreo 16 bits</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>Frequência de amostragem</translation>
    </message>
    <message>
        <source>Also write an MP3 file beside the WAV file</source>
        <translation>Escrever também um ficheiro MP3 ao lado do ficheiro WAV</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>ReferenceLists</name>
    <message>
        <source>to be cont&apos;d on next page</source>
        <translation>Continua na página seguinte</translation>
    </message>
    <message>
        <source>LETTERS</source>
        <translation>LETRAS</translation>
    </message>
    <message>
        <source>=======</source>
        <comment>under LETTERS</comment>
        <translation>======</translation>
    </message>
    <message>
        <source>FIGURES</source>
        <translation>ALGARISMOS</translation>
    </message>
    <message>
        <source>=======</source>
        <comment>under FIGURES</comment>
        <translation>==========</translation>
    </message>
    <message>
        <source>STOPS</source>
        <translation>PONTUAÇÃO</translation>
    </message>
    <message>
        <source>=====</source>
        <comment>under STOPS</comment>
        <translation>=========</translation>
    </message>
    <message>
        <source>(End of message)</source>
        <translation>(Fim da mensagem)</translation>
    </message>
    <message>
        <source>SPECIALS CHARACTERS</source>
        <translation>CARACTERES ESPECIAIS</translation>
    </message>
    <message>
        <source>==================</source>
        <comment>under SPECIALS CHARACTERS</comment>
        <translation>====================</translation>
    </message>
    <message>
        <source>(Transmit &quot;(&quot;)</source>
        <translation>(Transmita &quot;(&quot;)</translation>
    </message>
    <message>
        <source>(Wait &quot;&amp;&quot;)</source>
        <translation>(Aguarde &quot;&amp;&quot;)</translation>
    </message>
    <message>
        <source>(Error &quot;&lt;&quot;)</source>
        <translation>(Erro &quot;&lt;&quot;)</translation>
    </message>
    <message>
        <source>(End of work &quot;&gt;&quot;)</source>
        <translation>(Fim de trabalho &quot;&gt;&quot;)</translation>
    </message>
    <message>
        <source>(Understood  )</source>
        <translation>(Entendido  )</translation>
    </message>
    <message>
        <source>LOCAL CHARACTERS</source>
        <translation>CARACTERES LOCAIS</translation>
    </message>
    <message>
        <source>================</source>
        <comment>under LOCAL CHARACTERS</comment>
        <translation>=================</translation>
    </message>
    <message>
        <source>see Tools/Local characters</source>
        <translation>ver Ferramentas/Caracteres locais</translation>
    </message>
    <message>
        <source>SHORTCUTS</source>
        <translation>ATALHOS</translation>
    </message>
    <message>
        <source>=========</source>
        <comment>under SHORTCUTS</comment>
        <translation>=======</translation>
    </message>
    <message>
        <source>see Tools/Shortcuts</source>
        <translation>ver Ferramentas/Atalhos</translation>
    </message>
    <message>
        <source>to Send location or station name</source>
        <comment>QRA</comment>
        <translation>Indicar o nome ou o local da estação</translation>
    </message>
    <message>
        <source>to Send Distance between stations</source>
        <comment>QRB</comment>
        <translation>Indicar a distância entre as estações</translation>
    </message>
    <message>
        <source>to send Frequency value</source>
        <comment>QRG</comment>
        <translation>Indicar a frequência</translation>
    </message>
    <message>
        <source>to Inform that Frequency Drift occurs</source>
        <comment>QRH</comment>
        <translation>Informar que a frequência varia</translation>
    </message>
    <message>
        <source>to Send Signal tonality</source>
        <comment>QRI</comment>
        <translation>Indicar a tonalidade do sinal</translation>
    </message>
    <message>
        <source>to Send Signal Intelligibility value</source>
        <comment>QRK</comment>
        <translation>Indicar a inteligibilidade do sinal</translation>
    </message>
    <message>
        <source>to be Busy</source>
        <comment>QRL</comment>
        <translation>Estar ocupado</translation>
    </message>
    <message>
        <source>to be Interfered</source>
        <comment>QRM</comment>
        <translation>Ter interferências</translation>
    </message>
    <message>
        <source>to be Troubled with Static</source>
        <comment>QRN</comment>
        <translation>Ter ruído atmosférico</translation>
    </message>
    <message>
        <source>to Increase power</source>
        <comment>QRO</comment>
        <translation>Aumentar a potência</translation>
    </message>
    <message>
        <source>to Decrease power</source>
        <comment>QRP</comment>
        <translation>Diminuir a potência</translation>
    </message>
    <message>
        <source>to Send faster</source>
        <comment>QRQ</comment>
        <translation>Transmitir mais depressa</translation>
    </message>
    <message>
        <source>to Send more slowly</source>
        <comment>QRS</comment>
        <translation>Transmitir mais devagar</translation>
    </message>
    <message>
        <source>to Stop sending</source>
        <comment>QRT</comment>
        <translation>Parar de transmitir</translation>
    </message>
    <message>
        <source>to Inform if anything is to be sent</source>
        <comment>QRU</comment>
        <translation>Informar se há algo a transmitir</translation>
    </message>
    <message>
        <source>to be Ready</source>
        <comment>QRV</comment>
        <translation>Estar pronto</translation>
    </message>
    <message>
        <source>to Call later</source>
        <comment>QRX</comment>
        <translation>Chamar mais tarde</translation>
    </message>
    <message>
        <source>to Send Station Call</source>
        <comment>QRZ</comment>
        <translation>Indicar o indicativo da estação que chama</translation>
    </message>
    <message>
        <source>to Send Signal Strength value</source>
        <comment>QSA</comment>
        <translation>Indicar a intensidade do sinal</translation>
    </message>
    <message>
        <source>to Inform that Fading occurs</source>
        <comment>QSB</comment>
        <translation>Informar que há desvanecimento (fading)</translation>
    </message>
    <message>
        <source>to Inform of bad Keying</source>
        <comment>QSD</comment>
        <translation>Informar que a manipulação é má</translation>
    </message>
    <message>
        <source>to Listen between signals</source>
        <comment>QSK</comment>
        <translation>Escutar entre os sinais</translation>
    </message>
    <message>
        <source>to Acknowledge</source>
        <comment>QSL</comment>
        <translation>Acusar a receção</translation>
    </message>
    <message>
        <source>to Communicate on the air</source>
        <comment>QSO</comment>
        <translation>Comunicar via rádio</translation>
    </message>
    <message>
        <source>to Relay the communication</source>
        <comment>QSP</comment>
        <translation>Retransmitir a comunicação</translation>
    </message>
    <message>
        <source>to Transmit on the same frequency</source>
        <comment>QSU</comment>
        <translation>Transmitir na mesma frequência</translation>
    </message>
    <message>
        <source>to Send a series of letter V</source>
        <comment>QSV</comment>
        <translation>Transmitir uma série de V</translation>
    </message>
    <message>
        <source>to Transmit on an other frequency</source>
        <comment>QSY</comment>
        <translation>Transmitir noutra frequência</translation>
    </message>
    <message>
        <source>to Send Geographical position</source>
        <comment>QTH</comment>
        <translation>Indicar a posição geográfica</translation>
    </message>
    <message>
        <source>to Send Time</source>
        <comment>QTR</comment>
        <translation>Indicar a hora</translation>
    </message>
    <message>
        <source>about</source>
        <comment>ABT</comment>
        <translation>cerca de</translation>
    </message>
    <message>
        <source>antenna</source>
        <comment>ANT</comment>
        <translation>antena</translation>
    </message>
    <message>
        <source>QSL bureau</source>
        <comment>BURO</comment>
        <translation>bureau QSL</translation>
    </message>
    <message>
        <source>confirm</source>
        <comment>CFM</comment>
        <translation>confirmar</translation>
    </message>
    <message>
        <source>cloudy</source>
        <comment>CLDY</comment>
        <translation>nublado</translation>
    </message>
    <message>
        <source>clear</source>
        <comment>CLR</comment>
        <translation>limpo</translation>
    </message>
    <message>
        <source>seek you, call</source>
        <comment>CQ</comment>
        <translation>chamada geral</translation>
    </message>
    <message>
        <source>see you later</source>
        <comment>CUL</comment>
        <translation>até logo</translation>
    </message>
    <message>
        <source>dear</source>
        <comment>DR</comment>
        <translation>caro</translation>
    </message>
    <message>
        <source>long distance</source>
        <comment>DX</comment>
        <translation>longa distância</translation>
    </message>
    <message>
        <source>fine business</source>
        <comment>FB</comment>
        <translation>muito bem</translation>
    </message>
    <message>
        <source>for</source>
        <comment>FER</comment>
        <translation>para</translation>
    </message>
    <message>
        <source>good afternoon</source>
        <comment>GA</comment>
        <translation>boa tarde</translation>
    </message>
    <message>
        <source>good bye</source>
        <comment>GB</comment>
        <translation>adeus</translation>
    </message>
    <message>
        <source>good day or good</source>
        <comment>GD</comment>
        <translation>bom dia ou bom</translation>
    </message>
    <message>
        <source>good evening</source>
        <comment>GE</comment>
        <translation>boa noite (ao fim da tarde)</translation>
    </message>
    <message>
        <source>good luck</source>
        <comment>GL</comment>
        <translation>boa sorte</translation>
    </message>
    <message>
        <source>good morning</source>
        <comment>GM</comment>
        <translation>bom dia (manhã)</translation>
    </message>
    <message>
        <source>good night</source>
        <comment>GN</comment>
        <translation>boa noite</translation>
    </message>
    <message>
        <source>ground plane</source>
        <comment>GP</comment>
        <translation>antena ground plane</translation>
    </message>
    <message>
        <source>hope</source>
        <comment>HPE</comment>
        <translation>espero</translation>
    </message>
    <message>
        <source>hope see you again</source>
        <comment>HPECUAGN</comment>
        <translation>espero voltar a ouvi-lo</translation>
    </message>
    <message>
        <source>hope see you later</source>
        <comment>HPECUL</comment>
        <translation>espero até logo</translation>
    </message>
    <message>
        <source>how</source>
        <comment>HW</comment>
        <translation>como</translation>
    </message>
    <message>
        <source>long wire</source>
        <comment>LW</comment>
        <translation>fio longo</translation>
    </message>
    <message>
        <source>many</source>
        <comment>MNI</comment>
        <translation>muitos</translation>
    </message>
    <message>
        <source>near or serial number</source>
        <comment>NR</comment>
        <translation>perto ou número de série</translation>
    </message>
    <message>
        <source>old man</source>
        <comment>OM</comment>
        <translation>amigo radioamador</translation>
    </message>
    <message>
        <source>please</source>
        <comment>PSE</comment>
        <translation>por favor</translation>
    </message>
    <message>
        <source>power</source>
        <comment>PWR</comment>
        <translation>potência</translation>
    </message>
    <message>
        <source>roger, OK</source>
        <comment>R</comment>
        <translation>recebido, OK</translation>
    </message>
    <message>
        <source>running</source>
        <comment>RIG</comment>
        <translation>equipamento</translation>
    </message>
    <message>
        <source>repeat</source>
        <comment>RPT</comment>
        <translation>repita</translation>
    </message>
    <message>
        <source>repeat all after</source>
        <comment>RPT AA</comment>
        <translation>repita tudo depois de</translation>
    </message>
    <message>
        <source>repeat all before</source>
        <comment>RPT AB</comment>
        <translation>repita tudo antes de</translation>
    </message>
    <message>
        <source>report</source>
        <comment>RPRT</comment>
        <translation>relatório</translation>
    </message>
    <message>
        <source>signal report</source>
        <comment>RST</comment>
        <translation>relatório do sinal</translation>
    </message>
    <message>
        <source>receiver</source>
        <comment>RX</comment>
        <translation>recetor</translation>
    </message>
    <message>
        <source>station</source>
        <comment>STN</comment>
        <translation>estação</translation>
    </message>
    <message>
        <source>temperature</source>
        <comment>TEMP</comment>
        <translation>temperatura</translation>
    </message>
    <message>
        <source>thanks</source>
        <comment>TKS</comment>
        <translation>obrigado</translation>
    </message>
    <message>
        <source>thank you</source>
        <comment>TU</comment>
        <translation>obrigado</translation>
    </message>
    <message>
        <source>transmitter</source>
        <comment>TX</comment>
        <translation>emissor</translation>
    </message>
    <message>
        <source>your</source>
        <comment>UR</comment>
        <translation>seu</translation>
    </message>
    <message>
        <source>very</source>
        <comment>VY</comment>
        <translation>muito</translation>
    </message>
    <message>
        <source>weather</source>
        <comment>WX</comment>
        <translation>tempo (meteorologia)</translation>
    </message>
    <message>
        <source>ex-young lady, wife</source>
        <comment>XYL</comment>
        <translation>esposa</translation>
    </message>
    <message>
        <source>young lady</source>
        <comment>YL</comment>
        <translation>menina</translation>
    </message>
    <message>
        <source>599</source>
        <comment>5NN</comment>
        <translation>599</translation>
    </message>
    <message>
        <source>100</source>
        <comment>1TT</comment>
        <translation>100</translation>
    </message>
    <message>
        <source>beaucoup (many)</source>
        <comment>BCP</comment>
        <translation>beaucoup (muito)</translation>
    </message>
    <message>
        <source>bonjour (good morning)</source>
        <comment>BJR</comment>
        <translation>bonjour (bom dia)</translation>
    </message>
    <message>
        <source>bonsoir (good evening)</source>
        <comment>BSR</comment>
        <translation>bonsoir (boa noite)</translation>
    </message>
    <message>
        <source>département (DDFM department)</source>
        <comment>DPT</comment>
        <translation>département (departamento)</translation>
    </message>
    <message>
        <source>merci (thank you)</source>
        <comment>MCI</comment>
        <translation>merci (obrigado)</translation>
    </message>
    <message>
        <source>pour (for)</source>
        <comment>PR</comment>
        <translation>pour (para)</translation>
    </message>
    <message>
        <source>s&apos;il vous plait (please)</source>
        <comment>SVP</comment>
        <translation>s&apos;il vous plait (por favor)</translation>
    </message>
    <message>
        <source>ABBREVIATIONS</source>
        <translation>ABREVIATURAS</translation>
    </message>
    <message>
        <source>=============</source>
        <comment>under ABBREVIATIONS</comment>
        <translation>============</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>----------</source>
        <comment>under English</comment>
        <translation>------</translation>
    </message>
    <message>
        <source>French (English)</source>
        <translation>Francês (Português)</translation>
    </message>
    <message>
        <source>-----------------</source>
        <comment>under French (English)</comment>
        <translation>-------------------</translation>
    </message>
</context>
<context>
    <name>ShortcutPanel</name>
    <message>
        <source>SHORTCUT PROCESSING</source>
        <translation>GESTÃO DE ATALHOS</translation>
    </message>
    <message>
        <source>Input a printable character</source>
        <translation>Introduza um carácter imprimível</translation>
    </message>
    <message>
        <source>Input the associated text (max 36)</source>
        <translation>Introduza o texto associado (máx. 36)</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Standard &amp; local characters cannot be shortcuts</source>
        <translation>Os caracteres padrão e locais não podem ser atalhos</translation>
    </message>
</context>
<context>
    <name>SoundCardPanel</name>
    <message>
        <source>CHOOSE THE SOUND CARD</source>
        <translation>ESCOLHER A PLACA DE SOM</translation>
    </message>
    <message>
        <source>Let Windows choose the Sound card</source>
        <translation>Deixar o sistema escolher a placa de som</translation>
    </message>
    <message>
        <source>I choose my Sound card</source>
        <translation>Escolho a minha placa de som</translation>
    </message>
    <message>
        <source>Record inputs</source>
        <translation>Entradas de gravação</translation>
    </message>
    <message>
        <source>Playback outputs</source>
        <translation>Saídas de reprodução</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SpacingPanel</name>
    <message>
        <source>Number of spaces between characters (one space = 3 dots)</source>
        <translation>Número de espaços entre caracteres (um espaço = 3 pontos)</translation>
    </message>
    <message>
        <source>Number of spaces between words (one space= 7 dots)</source>
        <translation>Número de espaços entre palavras (um espaço = 7 pontos)</translation>
    </message>
    <message>
        <source>Fine adjustment (0..6 dots)</source>
        <translation>Ajuste fino (0..6 pontos)</translation>
    </message>
    <message>
        <source>Leading spaces before playing the character for synchronized keying</source>
        <translation>Espaços antes de tocar o carácter para uma manipulação sincronizada</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TileGameWindow</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quadrillo, the Mahjong for the Morse code</source>
        <translation>Quadrillo, o Mahjong para o código Morse</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Restart this game</source>
        <translation>Recomeçar este jogo</translation>
    </message>
    <message>
        <source>Solve this game</source>
        <translation>Resolver este jogo</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Sugestão</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Repor a zero</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>ZoomWindow</name>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
</context>
<context>
    <name>kalventor::app::WordSeriesWiring</name>
    <message>
        <source>Text file (*.txt)</source>
        <translation>Ficheiro de texto (*.txt)</translation>
    </message>
</context>
<context>
    <name>kalventor::audio::DriftPictureWindow</name>
    <message>
        <source>dF Hz / character</source>
        <translation>dF Hz / carácter</translation>
    </message>
</context>
<context>
    <name>kalventor::audio::FadingWindow</name>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
</context>
<context>
    <name>kalventor::audio::PitchWindow</name>
    <message>
        <source>Harmonic Tone</source>
        <translation>Tom harmónico</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testar</translation>
    </message>
</context>
<context>
    <name>kalventor::monitor::KeyerLinesBox</name>
    <message>
        <source>KEYER COM</source>
        <translation>MANIP. COM</translation>
    </message>
    <message>
        <source>DOT</source>
        <translation>PONTO</translation>
    </message>
    <message>
        <source>DASH / Straight key</source>
        <translation>TRAÇO / Manip. vertical</translation>
    </message>
    <message>
        <source>POWER (on button)</source>
        <translation>ALIM. (botão on)</translation>
    </message>
    <message>
        <source>DTR/RTS supply</source>
        <translation>Alimentação DTR/RTS</translation>
    </message>
</context>
<context>
    <name>kalventor::shell::HelpViewer</name>
    <message>
        <source>The help file %1 is missing. It was looked for in: %2. Reinstall Kalventor to get it back.</source>
        <translation>O ficheiro de ajuda %1 não existe. Foi procurado em: %2. Reinstale o Kalventor para o recuperar.</translation>
    </message>
    <message>
        <source>The help file %1 cannot be read.</source>
        <translation>O ficheiro de ajuda %1 não pode ser lido.</translation>
    </message>
</context>
<context>
    <name>kalventor::shell::HelpWindow</name>
    <message>
        <source>Kalventor help</source>
        <translation>Ajuda do Kalventor</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Procurar</translation>
    </message>
</context>
<context>
    <name>kalventor::shell::InfoWindow</name>
    <message>
        <source>Internet failure !</source>
        <translation>Fahla Internet !</translation>
    </message>
</context>
<context>
    <name>kalventor::shell::MainWindow</name>
    <message>
        <source>%1 - THE  MORSE  CODE  TEACHER  &amp;  TRAINER</source>
        <comment>the window caption; %1 is the program&apos;s name and release</comment>
        <translation>%1 - APRENDIZAGEM E TREINO DE CÓDIGO MORSE</translation>
    </message>
</context>
<context>
    <name>kalventor::shell::SchematicsWindow</name>
    <message>
        <source>Schematics</source>
        <translation>Esquemas</translation>
    </message>
</context>
<context>
    <name>kalventor::shell::VolumeControl</name>
    <message>
        <source>No volume control was found. Install pavucontrol (PulseAudio Volume Control) to set the volume from here.</source>
        <translation>Não foi encontrado nenhum controlo de volume. Instale o pavucontrol (PulseAudio Volume Control) para ajustar o volume a partir daqui.</translation>
    </message>
    <message>
        <source>The volume control %1 could not be started.</source>
        <translation>Não foi possível iniciar o controlo de volume %1.</translation>
    </message>
</context>
<context>
    <name>kalventor::sources::BeaconWindow</name>
    <message>
        <source>1000 characters max</source>
        <translation>1000 caracteres no máximo</translation>
    </message>
    <message>
        <source>Pathname or filename error</source>
        <translation>Erro no caminho ou no nome do ficheiro</translation>
    </message>
</context>
<context>
    <name>kalventor::training::LessonChoicePanel</name>
    <message>
        <source>The current set of lessons is: KOCH</source>
        <translation>O conjunto de lições atual é: KOCH</translation>
    </message>
    <message>
        <source>The current set of lessons is: LOCAL</source>
        <translation>O conjunto de lições atual é: LOCAL</translation>
    </message>
</context>
<context>
    <name>kalventor::training::tiles::TileGameWindow</name>
    <message>
        <source>Number of games played = %1</source>
        <translation>Número de jogos jogados = %1</translation>
    </message>
    <message>
        <source>Number of games won = %1</source>
        <translation>Número de jogos ganhos = %1</translation>
    </message>
    <message>
        <source>Success rate = %1%</source>
        <translation>Taxa de sucesso = %1%</translation>
    </message>
    <message>
        <source>Bravo!</source>
        <translation>Bravo!</translation>
    </message>
    <message>
        <source>No more tiles to clear!</source>
        <translation>Não há mais peças para retirar!</translation>
    </message>
</context>
<context>
    <name>kalventor::transmit::PortPanel</name>
    <message>
        <source>PORTS</source>
        <translation>PORTAS</translation>
    </message>
    <message>
        <source>TX &amp;Delay</source>
        <translation>&amp;Atraso TX</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>NENHUMA</translation>
    </message>
    <message>
        <source>Enter a 4-digit hex value</source>
        <translation>Introduza um valor hexadecimal de 4 dígitos</translation>
    </message>
    <message>
        <source>Neg. logic</source>
        <translation>Lógica neg.</translation>
    </message>
    <message>
        <source>Other...</source>
        <translation>Outra...</translation>
    </message>
</context>
</TS>
