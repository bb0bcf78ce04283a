<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>BeaconWindow</name>
    <message>
        <source>BEACON</source>
        <translation>BALIZA</translation>
    </message>
    <message>
        <source>Period (minutes)</source>
        <translation>Periodo (minutos)</translation>
    </message>
    <message>
        <source>Check to start the beacon</source>
        <translation>Marque para iniciar la baliza</translation>
    </message>
    <message>
        <source>TX command only when sending the beacon</source>
        <translation>Mando TX solo al enviar la baliza</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Encabezado</translation>
    </message>
    <message>
        <source>Check to play the current time (= QTR hh:mm)</source>
        <translation>Marque para enviar la hora actual (= QTR hh:mm)</translation>
    </message>
    <message>
        <source>Check boxes below to add preset messages</source>
        <translation>Marque las casillas de abajo para añadir mensajes grabados</translation>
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
        <translation>Archivo de texto a enviar (vacío si ninguno)</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>End of Message</source>
        <translation>Fin del mensaje</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>PRUEBA</translation>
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
        <translation>Más pequeño</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Más grande</translation>
    </message>
    <message>
        <source>Line up</source>
        <translation>Línea arriba</translation>
    </message>
    <message>
        <source>Line down</source>
        <translation>Línea abajo</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>Página arriba</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>Página abajo</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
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
        <translation>Hoja de entrada</translation>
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
        <translation>Añade ruido. Clic derecho para ajustar el nivel</translation>
    </message>
    <message>
        <source>Add QSB. Click right to set level</source>
        <translation>Añade QSB. Clic derecho para ajustar el nivel</translation>
    </message>
    <message>
        <source>Add frequency drift. Click right to set level</source>
        <translation>Añade deriva de frecuencia. Clic derecho para ajustar el nivel</translation>
    </message>
</context>
<context>
    <name>FilterWindow</name>
    <message>
        <source>AUDIO FILTER SETTING</source>
        <translation>AJUSTE DEL FILTRO DE AUDIO</translation>
    </message>
    <message>
        <source>Center Frequency</source>
        <translation>Frecuencia central</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Ancho de banda</translation>
    </message>
    <message>
        <source>Check to activate the filter</source>
        <translation>Marcar para activar el filtro</translation>
    </message>
    <message>
        <source>Note that the filtering is applied only on the active audio channel.</source>
        <translation>El filtrado solo se aplica al canal de audio activo.</translation>
    </message>
</context>
<context>
    <name>InfoWindow</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Other free softwares are available on my Web site.</source>
        <translation>Otros programas gratuitos están disponibles en mi sitio Web.</translation>
    </message>
    <message>
        <source>Check if I am up to date</source>
        <translation>Comprobar si estoy actualizado</translation>
    </message>
    <message>
        <source>Look for a new release when opening KALVENTOR.</source>
        <translation>Buscar una nueva versión al abrir KALVENTOR.</translation>
    </message>
</context>
<context>
    <name>InstructorWindow</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Instructor limitations</source>
        <translation>Limitaciones del instructor</translation>
    </message>
    <message>
        <source>Masked file</source>
        <translation>Archivo oculto</translation>
    </message>
    <message>
        <source>Masked random</source>
        <translation>Aleatorio oculto</translation>
    </message>
    <message>
        <source>Fixed speed</source>
        <translation>Velocidad fija</translation>
    </message>
    <message>
        <source>Fixed note</source>
        <translation>Nota fija</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>Please create a password to accept limitations</source>
        <translation>Cree una contraseña para aceptar las limitaciones</translation>
    </message>
    <message>
        <source>Check to inhibit Instructor mode (password required)</source>
        <translation>Marque para desactivar el modo instructor (contraseña requerida)</translation>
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
        <translation>Introduzca 55 caracteres como máximo o elija una lección</translation>
    </message>
    <message>
        <source>The current set of lessons is: LOCAL</source>
        <translation>El conjunto de lecciones actual es: LOCAL</translation>
    </message>
    <message>
        <source>Double-click to enter the lesson. Right click to create or to modify the selected lesson</source>
        <translation>Doble clic para entrar en la lección. Clic derecho para crear o modificar la lección seleccionada</translation>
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
        <source>Set lessons</source>
        <translation>Ajustar lecciones</translation>
    </message>
    <message>
        <source>Non-Morse characters will not be played</source>
        <translation>Los caracteres sin código Morse no se reproducirán</translation>
    </message>
</context>
<context>
    <name>LessonHelpWindow</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Double-click to enter the lesson. Right click to create or to modify the selected lesson</source>
        <translation>Doble clic para entrar en la lección. Clic derecho para crear o modificar la lección seleccionada</translation>
    </message>
    <message>
        <source>Alternatively, to change the set of lessons, use menu Tools/Lesson settings</source>
        <translation>También puede cambiar el conjunto de lecciones con el menú Herramientas/Ajustes de las lecciones</translation>
    </message>
    <message>
        <source>More help</source>
        <translation>Más ayuda</translation>
    </message>
</context>
<context>
    <name>LessonSettingsPanel</name>
    <message>
        <source>LESSON SETTINGS</source>
        <translation>AJUSTES DE LAS LECCIONES</translation>
    </message>
    <message>
        <source>MY LOCAL LESSONS</source>
        <translation>MIS LECCIONES LOCALES</translation>
    </message>
    <message>
        <source>&lt;= Choose a lesson number (1..60)</source>
        <translation>&lt;= Elija un número de lección (1..60)</translation>
    </message>
    <message>
        <source>Input 55 characters maximum and enter</source>
        <translation>Introduzca 55 caracteres como máximo y pulse Intro</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>After lesson number&apos;s text is entered and you exit this box, you can then use this lesson in the Quiz or Random portion</source>
        <translation>Una vez introducido el texto de la lección y abandonada esta casilla, la lección puede usarse en el Quiz o en los caracteres aleatorios</translation>
    </message>
    <message>
        <source>Choose local lessons</source>
        <translation>Elegir las lecciones locales</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>LESSONS according to the KOCH method</source>
        <translation>LECCIONES según el método KOCH</translation>
    </message>
    <message>
        <source>Enter characters in order of learning</source>
        <translation>Introduzca los caracteres en orden de aprendizaje</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Note: [BT] is character = ; [AR] is character + ; [SK] is character &gt; ; [error] is character &lt;</source>
        <translation>Nota: [BT] es el carácter = ; [AR] es el carácter + ; [SK] es el carácter &gt; ; [error] es el carácter &lt;</translation>
    </message>
    <message>
        <source>Choose the KOCH method</source>
        <translation>Elegir el método KOCH</translation>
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
    <name>LocalCharacterPanel</name>
    <message>
        <source>LOCAL CHARACTER ENTRY</source>
        <translation>INTRODUCCIÓN DE UN CARÁCTER LOCAL</translation>
    </message>
    <message>
        <source>&lt;= Input a printable character</source>
        <translation>&lt;= Introduzca un carácter imprimible</translation>
    </message>
    <message>
        <source>&lt;= Input the dot/dash code</source>
        <translation>&lt;= Introduzca el código de puntos y rayas</translation>
    </message>
    <message>
        <source>&lt;= Comment</source>
        <translation>&lt;= Comentario</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Standard characters cannot be modified</source>
        <translation>Los caracteres estándar no se pueden modificar</translation>
    </message>
</context>
<context>
    <name>LocalizedTexts</name>
    <message>
        <source>Replay &amp;Text</source>
        <translation>Repetir el &amp;texto</translation>
    </message>
    <message>
        <source>Resume &amp;Text</source>
        <translation>Reanudar el &amp;texto</translation>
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
        <translation>También puede cambiar el conjunto de lecciones con el menú Herramientas/Ajustes de las lecciones</translation>
    </message>
    <message>
        <source>(Equal occurrence)</source>
        <translation>(Misma frecuencia)</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lección</translation>
    </message>
    <message>
        <source>local</source>
        <translation>local</translation>
    </message>
    <message>
        <source>Word length= </source>
        <translation>Longitud de palabra= </translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatoria</translation>
    </message>
    <message>
        <source>Leading Vs</source>
        <translation>Con Vs iniciales</translation>
    </message>
    <message>
        <source>No leading Vs</source>
        <translation>Sin Vs iniciales</translation>
    </message>
    <message>
        <source>Mixed Characters</source>
        <translation>Caracteres mezclados</translation>
    </message>
    <message>
        <source>Non-mixed characters</source>
        <translation>Caracteres no mezclados</translation>
    </message>
    <message>
        <source>Callsigns</source>
        <translation>Indicativos</translation>
    </message>
    <message>
        <source>Spacing between characters</source>
        <translation>Espacio entre caracteres</translation>
    </message>
    <message>
        <source>Characters remaining </source>
        <translation>Caracteres restantes </translation>
    </message>
    <message>
        <source>To change the font, please set Enlarge to 100%</source>
        <translation>Para cambiar la fuente, ajuste la ampliación al 100%</translation>
    </message>
    <message>
        <source>Not enough memory !</source>
        <translation>¡ Memoria insuficiente !</translation>
    </message>
    <message>
        <source>Can&apos;t open the sound card !</source>
        <translation>¡ No se puede abrir la tarjeta de sonido !</translation>
    </message>
    <message>
        <source>The local characters page is full !</source>
        <translation>¡ La página de caracteres locales está llena !</translation>
    </message>
    <message>
        <source>No morse characters to play !</source>
        <translation>¡ No hay caracteres Morse que reproducir !</translation>
    </message>
    <message>
        <source>Stop random before clearing !</source>
        <translation>¡ Pare el aleatorio antes de borrar !</translation>
    </message>
    <message>
        <source>Nothing to clear !</source>
        <translation>¡ Nada que borrar !</translation>
    </message>
    <message>
        <source>Nothing to copy! Please select a text.</source>
        <translation>¡Nada que copiar! Seleccione un texto.</translation>
    </message>
    <message>
        <source>The Text file must have less than 10000 lines!</source>
        <translation>¡El archivo de texto debe tener menos de 10000 líneas!</translation>
    </message>
    <message>
        <source>Stop random before recording !</source>
        <translation>¡ Pare el aleatorio antes de grabar !</translation>
    </message>
    <message>
        <source>Nothing to record !</source>
        <translation>¡ Nada que grabar !</translation>
    </message>
    <message>
        <source>Stop playing before recording !</source>
        <translation>¡ Pare la reproducción antes de grabar !</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>Error de escritura</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>¡ No se puede abrir el archivo !</translation>
    </message>
    <message>
        <source>WEB or file error</source>
        <translation>Error de WEB o de archivo</translation>
    </message>
    <message>
        <source>Downloading the news...</source>
        <translation>Descargando las noticias...</translation>
    </message>
    <message>
        <source>Stop playing before changing sound card !</source>
        <translation>¡ Pare la reproducción antes de cambiar de tarjeta de sonido !</translation>
    </message>
    <message>
        <source>Starting and ending characters must be different !</source>
        <translation>¡ Los caracteres inicial y final deben ser distintos !</translation>
    </message>
    <message>
        <source>You quit ! Are you sure ?</source>
        <translation>¡ Va a salir ! ¿ Está seguro ?</translation>
    </message>
    <message>
        <source>This character has already a built-in Morse code. Do you confirm its creation as local ?</source>
        <translation>Este carácter ya tiene un código Morse propio. ¿ Confirma su creación como carácter local ?</translation>
    </message>
    <message>
        <source>This character has already a built-in Morse code. Do you confirm the creation as shortcut ?</source>
        <translation>Este carácter ya tiene un código Morse propio. ¿ Confirma su creación como atajo ?</translation>
    </message>
    <message>
        <source>Shortcut page is full !</source>
        <translation>¡ La página de atajos está llena !</translation>
    </message>
    <message>
        <source>This code is too long: a character is played with at most %1 dots and dashes.</source>
        <translation>Este código es demasiado largo: un carácter se reproduce con %1 puntos y rayas como máximo.</translation>
    </message>
    <message>
        <source>This local character of kalventor.ini is ignored:
%1
%2</source>
        <translation>Se ignora este carácter local de kalventor.ini:
%1
%2</translation>
    </message>
    <message>
        <source>The line is not &quot; c  code  comment&quot; for a character that is not a letter, a figure or a stop, or the character is already defined.</source>
        <translation>La línea no tiene la forma &quot; c  código  comentario&quot; para un carácter que no es letra, cifra ni signo de puntuación, o el carácter ya está definido.</translation>
    </message>
    <message>
        <source>Its code has more than %1 dots and dashes and could not be played.</source>
        <translation>Su código tiene más de %1 puntos y rayas y no se podría reproducir.</translation>
    </message>
    <message>
        <source>There are already 26 local characters.</source>
        <translation>Ya hay 26 caracteres locales.</translation>
    </message>
    <message>
        <source>Can&apos;t create kalventor.ini !</source>
        <translation>¡ No se puede crear kalventor.ini !</translation>
    </message>
    <message>
        <source>Can&apos;t read kalventor.ini !
%1: %2
%3</source>
        <translation>¡ No se puede leer kalventor.ini !
%1: %2
%3</translation>
    </message>
    <message>
        <source>The default settings are used and will not be saved.</source>
        <translation>Se usan los ajustes predeterminados y no se guardarán.</translation>
    </message>
    <message>
        <source>The default settings are used and will be saved in %1.</source>
        <translation>Se usan los ajustes predeterminados y se guardarán en %1.</translation>
    </message>
    <message>
        <source>The settings come from %1, whose folder is read-only.
They will be saved in %2.</source>
        <translation>Los ajustes vienen de %1, cuya carpeta es de solo lectura.
Se guardarán en %2.</translation>
    </message>
    <message>
        <source>WARNING : Only ASCII / ANSI files supported. If your text is UFT8, depress once the button [U&gt;A] to convert into ANSI</source>
        <translation>ATENCIÓN : solo se admiten archivos ASCII / ANSI. Si su texto está en UTF8, pulse una vez el botón [U&gt;A] para convertirlo a ANSI</translation>
    </message>
    <message>
        <source>Play F&amp;ile</source>
        <translation>Reproducir arch&amp;ivo</translation>
    </message>
    <message>
        <source>Resume F&amp;ile</source>
        <translation>Reanudar arch&amp;ivo</translation>
    </message>
    <message>
        <source>QUIZ - Report</source>
        <translation>QUIZ - Informe</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Reproducidos</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Errores</translation>
    </message>
    <message>
        <source>Success (%)</source>
        <translation>Aciertos (%)</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Caracteres</translation>
    </message>
    <message>
        <source>Can&apos;t create Quiz file</source>
        <translation>No se puede crear el archivo del Quiz</translation>
    </message>
    <message>
        <source>These characters need more review:</source>
        <translation>Estos caracteres necesitan más repaso:</translation>
    </message>
    <message>
        <source>wait</source>
        <translation>espere</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>transmit</source>
        <translation>transmita</translation>
    </message>
    <message>
        <source>end</source>
        <translation>fin</translation>
    </message>
    <message>
        <source>understood</source>
        <translation>entendido</translation>
    </message>
    <message>
        <source>No Joystick !</source>
        <translation>¡ No hay joystick !</translation>
    </message>
    <message>
        <source>No COM ..</source>
        <translation>Sin COM ..</translation>
    </message>
    <message>
        <source>No COM ...</source>
        <translation>Sin COM ...</translation>
    </message>
    <message>
        <source>No COM .....</source>
        <translation>Sin COM .....</translation>
    </message>
    <message>
        <source>No COM !</source>
        <translation>¡ Sin COM !</translation>
    </message>
    <message>
        <source>Sound card error. Audio decoding unavailable. Check connections or other users then restart Kalventor</source>
        <translation>Error de la tarjeta de sonido. Decodificación de audio no disponible. Compruebe las conexiones u otros usuarios y reinicie Kalventor</translation>
    </message>
    <message>
        <source>When using the mouse buttons to send Morse code, the mouse cursor must remains on the KEY image</source>
        <translation>Al manipular en Morse con los botones del ratón, el cursor debe permanecer sobre la imagen del MANIPULADOR</translation>
    </message>
    <message>
        <source>Error COM</source>
        <translation>Error de COM</translation>
    </message>
    <message>
        <source>Enter a VALID address as a 4 hexadecimal character string.
This address must be associated to an existing LPT port.
A non-valid address may generate a system error!
</source>
        <translation>Introduzca una dirección VÁLIDA de 4 caracteres hexadecimales.
Esta dirección debe corresponder a un puerto LPT existente.
¡Una dirección no válida puede provocar un error del sistema!
</translation>
    </message>
    <message>
        <source>Detected LPT ports:
</source>
        <translation>Puertos LPT detectados:
</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>NINGUNO</translation>
    </message>
    <message>
        <source>LPT port address error</source>
        <translation>Error en la dirección del puerto LPT</translation>
    </message>
    <message>
        <source>CAUTION ! Your LPT port address must be valid ! KALVENTOR does not verify this address.</source>
        <translation>¡ ATENCIÓN ! ¡ La dirección de su puerto LPT debe ser válida ! KALVENTOR no comprueba esta dirección.</translation>
    </message>
    <message>
        <source>You are using the latest release!</source>
        <translation>¡Usa la última versión!</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Real speed (wpm) = %1</source>
        <translation>Velocidad real (ppm) = %1</translation>
    </message>
    <message>
        <source>Spacing between characters=%1 / %2</source>
        <translation>Espacio entre caracteres=%1 / %2</translation>
    </message>
    <message>
        <source>You answer at a speed of about %1 wpm</source>
        <translation>Responde a una velocidad de unas %1 ppm</translation>
    </message>
    <message>
        <source>A more recent release is available. See %1</source>
        <translation>Hay una versión más reciente. Vea %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Guardado como %1</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; cannot be stored: only the characters of the Windows-1252 code page can be stored.</source>
        <translation>El carácter &quot;%1&quot; no se puede guardar: solo se pueden guardar los caracteres de la página de códigos Windows-1252.</translation>
    </message>
    <message>
        <source>From your answer times you copy at about %1 wpm</source>
        <translation>Según sus tiempos de respuesta, recibe a unas %1 ppm</translation>
    </message>
    <message>
        <source>The settings were not saved when the program last ended.
%1</source>
        <translation>La configuración no se guardó la última vez que se cerró el programa.
%1</translation>
    </message>
    <message>
        <source>Path of the serial port:</source>
        <translation>Ruta del puerto serie:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Enter Text</source>
        <translation>Escriba el texto</translation>
    </message>
    <message>
        <source>Only characters having a morse code are played</source>
        <translation>Solo se reproducen los caracteres con código Morse</translation>
    </message>
    <message>
        <source>Clear text</source>
        <translation>Borrar el texto</translation>
    </message>
    <message>
        <source>MSG # &gt;&gt;</source>
        <translation>MSJ nº &gt;&gt;</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Replay &amp;Text</source>
        <translation>Repetir el &amp;texto</translation>
    </message>
    <message>
        <source>Play F&amp;ile</source>
        <translation>Reproducir arch&amp;ivo</translation>
    </message>
    <message>
        <source>Continue File</source>
        <translation>Continuar archivo</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>to open the system volume control</source>
        <translation>abre el control de volumen del sistema</translation>
    </message>
    <message>
        <source>Choice</source>
        <translation>Elección</translation>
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
        <translation>Aleato&amp;rio</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>Arc&amp;hivo</translation>
    </message>
    <message>
        <source>&amp;Quiz</source>
        <translation>&amp;Quiz</translation>
    </message>
    <message>
        <source>Mo&amp;nitoring</source>
        <translation>Esc&amp;ucha</translation>
    </message>
    <message>
        <source>On air</source>
        <translation>Al aire</translation>
    </message>
    <message>
        <source>PTT ON when lit</source>
        <translation>PTT activo cuando está encendido</translation>
    </message>
    <message>
        <source>This is a freeware !</source>
        <translation>¡ Esto es software gratuito !</translation>
    </message>
    <message>
        <source>KALVENTOR - Freeware</source>
        <translation>KALVENTOR - Software gratuito</translation>
    </message>
    <message>
        <source>Click on the character to play</source>
        <translation>Haga clic en el carácter que desea reproducir</translation>
    </message>
    <message>
        <source>Click on the Q code to play</source>
        <translation>Haga clic en el código Q que desea reproducir</translation>
    </message>
    <message>
        <source>Click on the abreviation to play</source>
        <translation>Haga clic en la abreviatura que desea reproducir</translation>
    </message>
    <message>
        <source>Quiz</source>
        <translation>Quiz</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Escucha</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Random characters</source>
        <translation>Caracteres &amp;aleatorios</translation>
    </message>
    <message>
        <source>&amp;Word options</source>
        <translation>Opciones de palab&amp;ras</translation>
    </message>
    <message>
        <source>W&amp;eight dash/dot</source>
        <translation>Pe&amp;so raya/punto</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Texto</translation>
    </message>
    <message>
        <source>Continuous &amp;Replay</source>
        <translation>&amp;Repetición continua</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Varios</translation>
    </message>
    <message>
        <source>RANDOM: Delay before playing :</source>
        <translation>ALEATORIO: espera antes de reproducir :</translation>
    </message>
    <message>
        <source>QUIZ: Delay to play the first character</source>
        <translation>QUIZ: espera antes del primer carácter</translation>
    </message>
    <message>
        <source>QUIZ: Show errors and wait before resuming</source>
        <translation>QUIZ: mostrar los errores y esperar antes de seguir</translation>
    </message>
    <message>
        <source>MONITORING: Calibration factor if using a double key</source>
        <translation>ESCUCHA: factor de calibración con manipulador doble</translation>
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
        <translation>¡Nueva versión disponible!</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Espera</translation>
    </message>
    <message>
        <source>&amp;Clear MemoRandom</source>
        <translation>&amp;Borrar MemoRandom</translation>
    </message>
    <message>
        <source>&amp;Save MemoRandom as text file</source>
        <translation>&amp;Guardar MemoRandom como archivo de texto</translation>
    </message>
    <message>
        <source>&amp;Record MemoRandom as Wave File</source>
        <translation>G&amp;rabar MemoRandom como archivo Wave</translation>
    </message>
    <message>
        <source>&amp;Generate a quick random serial</source>
        <translation>G&amp;enerar una serie aleatoria rápida</translation>
    </message>
    <message>
        <source>Record Textbox as &amp;Wave File</source>
        <translation>Grabar el cuadro de texto como archivo &amp;Wave</translation>
    </message>
    <message>
        <source>Save Monitoring as &amp;text file</source>
        <translation>Guardar la escucha como archivo de &amp;texto</translation>
    </message>
    <message>
        <source>Clear &amp;Monitoring</source>
        <translation>Borrar la escuc&amp;ha</translation>
    </message>
    <message>
        <source>Copy (CTRL+C)</source>
        <translation>Copiar (CTRL+C)</translation>
    </message>
    <message>
        <source>Paste (CTRL+V)</source>
        <translation>Pegar (CTRL+V)</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <translation>Siempre encima</translation>
    </message>
    <message>
        <source>L&amp;ocal characters</source>
        <translation>Caracteres l&amp;ocales</translation>
    </message>
    <message>
        <source>S&amp;hortcuts</source>
        <translation>&amp;Atajos</translation>
    </message>
    <message>
        <source>&amp;Lesson settings</source>
        <translation>Ajustes de las &amp;lecciones</translation>
    </message>
    <message>
        <source>Local messages</source>
        <translation>Mensajes locales</translation>
    </message>
    <message>
        <source>Beacon</source>
        <translation>Baliza</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Add &amp;VVVVV</source>
        <translation>Añadir &amp;VVVVV</translation>
    </message>
    <message>
        <source>&amp;Non-mixed characters</source>
        <translation>Caracteres &amp;no mezclados</translation>
    </message>
    <message>
        <source>C&amp;allsigns</source>
        <translation>&amp;Indicativos</translation>
    </message>
    <message>
        <source>Always hide when playing</source>
        <translation>Ocultar siempre al reproducir</translation>
    </message>
    <message>
        <source>Lowercase</source>
        <translation>Minúsculas</translation>
    </message>
    <message>
        <source>&amp;Spacing between characters</source>
        <translation>&amp;Espacio entre caracteres</translation>
    </message>
    <message>
        <source>Spacing between &amp;words</source>
        <translation>Espacio entre &amp;palabras</translation>
    </message>
    <message>
        <source>&amp;Delayed Play</source>
        <translation>Reproducción &amp;diferida</translation>
    </message>
    <message>
        <source>&amp;Masked text</source>
        <translation>Texto &amp;oculto</translation>
    </message>
    <message>
        <source>QR&amp;I (Pitch)</source>
        <translation>QR&amp;I (tono)</translation>
    </message>
    <message>
        <source>QR&amp;N (noise) settings</source>
        <translation>Ajustes de QR&amp;N (ruido)</translation>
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
        <translation>&amp;Filtro de audio (Escucha)</translation>
    </message>
    <message>
        <source>Instructor limitations</source>
        <translation>Limitaciones del instructor</translation>
    </message>
    <message>
        <source>The Enter key stops Random and Quiz</source>
        <translation>La tecla Intro para el aleatorio y el Quiz</translation>
    </message>
    <message>
        <source>Play system sound when Random or Quiz stop</source>
        <translation>Sonido del sistema al parar el aleatorio o el Quiz</translation>
    </message>
    <message>
        <source>&amp;Hide hints</source>
        <translation>&amp;Ocultar las ayudas</translation>
    </message>
    <message>
        <source>Always show the entry &amp;sheet</source>
        <translation>Mostrar siempre la &amp;hoja de entrada</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>RANDOM: Enable Replay with right-click on Play</source>
        <translation>ALEATORIO: repetir con clic derecho en Reproducir</translation>
    </message>
    <message>
        <source>FILE: Add a space at the end of each line</source>
        <translation>ARCHIVO: añadir un espacio al final de cada línea</translation>
    </message>
    <message>
        <source>FILE: On opening, change starting position by click</source>
        <translation>ARCHIVO: al abrir, elegir la posición inicial con un clic</translation>
    </message>
    <message>
        <source>FILE: Download AFP news when choosing the &quot;AFP_News_XX&quot; file</source>
        <translation>ARCHIVO: descargar las noticias de AFP al elegir el archivo &quot;AFP_News_XX&quot;</translation>
    </message>
    <message>
        <source>QUIZ: Equal occurrence of each character</source>
        <translation>QUIZ: misma frecuencia para cada carácter</translation>
    </message>
    <message>
        <source>QUIZ: Replay last erroneous character</source>
        <translation>QUIZ: repetir el último carácter erróneo</translation>
    </message>
    <message>
        <source>QUIZ: Hide the Kalventor report when playing</source>
        <translation>QUIZ: ocultar el informe Kalventor al reproducir</translation>
    </message>
    <message>
        <source>MONITORING: Text control for kids</source>
        <translation>ESCUCHA: control del texto para niños</translation>
    </message>
    <message>
        <source>MONITORING: The Error code (HH) is active</source>
        <translation>ESCUCHA: el código de error (HH) está activo</translation>
    </message>
    <message>
        <source>MONITORING: Unlimited dash duration if CTRL or single key</source>
        <translation>ESCUCHA: raya de duración ilimitada con CTRL o manipulador simple</translation>
    </message>
    <message>
        <source>MONITORING: Special characters displayed as ANSI characters</source>
        <translation>ESCUCHA: caracteres especiales mostrados como caracteres ANSI</translation>
    </message>
    <message>
        <source>MONITORING: Special characters displayed as text</source>
        <translation>ESCUCHA: caracteres especiales mostrados como texto</translation>
    </message>
    <message>
        <source>MONITORING: Local characters displayed as text</source>
        <translation>ESCUCHA: caracteres locales mostrados como texto</translation>
    </message>
    <message>
        <source>MONITORING: Click filtering (wrt sound card)</source>
        <translation>ESCUCHA: filtrado de clics (según la tarjeta de sonido)</translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation>&amp;Puerto</translation>
    </message>
    <message>
        <source>&amp;Sound card</source>
        <translation>&amp;Tarjeta de sonido</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Entretenimiento</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Schematics</source>
        <translation>Esquemas</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Información</translation>
    </message>
    <message>
        <source>Check for a new release when opening KALVENTOR</source>
        <translation>Buscar una versión nueva al abrir KALVENTOR</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Next lesson page</source>
        <translation>Página de lecciones siguiente</translation>
    </message>
    <message>
        <source>Previous lesson page</source>
        <translation>Página de lecciones anterior</translation>
    </message>
    <message>
        <source>&amp;Letters</source>
        <translation>&amp;Letras</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>&amp;Cifras</translation>
    </message>
    <message>
        <source>&amp;Stops</source>
        <translation>&amp;Puntuación</translation>
    </message>
    <message>
        <source>L&amp;ocal</source>
        <translation>L&amp;ocal</translation>
    </message>
    <message>
        <source>L&amp;etters + Figures</source>
        <translation>L&amp;etras + Cifras</translation>
    </message>
    <message>
        <source>&amp;Chosen characters</source>
        <translation>Caracteres ele&amp;gidos</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Todos</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Vocabulario</translation>
    </message>
    <message>
        <source>&amp;2-character length</source>
        <translation>Longitud de &amp;2 caracteres</translation>
    </message>
    <message>
        <source>&amp;3-character length</source>
        <translation>Longitud de &amp;3 caracteres</translation>
    </message>
    <message>
        <source>&amp;4-character length</source>
        <translation>Longitud de &amp;4 caracteres</translation>
    </message>
    <message>
        <source>&amp;5-character length</source>
        <translation>Longitud de &amp;5 caracteres</translation>
    </message>
    <message>
        <source>&amp;6-character length</source>
        <translation>Longitud de &amp;6 caracteres</translation>
    </message>
    <message>
        <source>&amp;7-character length</source>
        <translation>Longitud de &amp;7 caracteres</translation>
    </message>
    <message>
        <source>&amp;8-character length</source>
        <translation>Longitud de &amp;8 caracteres</translation>
    </message>
    <message>
        <source>&amp;Random length (2 to 8)</source>
        <translation>Longitud &amp;aleatoria (2 a 8)</translation>
    </message>
    <message>
        <source>&amp;3/1 normal</source>
        <translation>&amp;3/1 normal</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Standby 1 s</source>
        <translation>Espera 1 s</translation>
    </message>
    <message>
        <source>Standby 10 s</source>
        <translation>Espera 10 s</translation>
    </message>
    <message>
        <source>Standby 1 min</source>
        <translation>Espera 1 min</translation>
    </message>
    <message>
        <source>Standby 5 min</source>
        <translation>Espera 5 min</translation>
    </message>
</context>
<context>
    <name>MaskedTextPanel</name>
    <message>
        <source>MASKED TEXT DELIMITORS</source>
        <translation>DELIMITADORES DEL TEXTO OCULTO</translation>
    </message>
    <message>
        <source>&lt;=  Input starting character</source>
        <translation>&lt;=  Introduzca el carácter inicial</translation>
    </message>
    <message>
        <source>&lt;=  Input ending character</source>
        <translation>&lt;=  Introduzca el carácter final</translation>
    </message>
    <message>
        <source>Texts will be ignored between those two characters</source>
        <translation>Se ignorará el texto entre esos dos caracteres</translation>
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
    <name>MessageDialog</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Do not show this warning anymore</source>
        <translation>No volver a mostrar este aviso</translation>
    </message>
</context>
<context>
    <name>MessagePanel</name>
    <message>
        <source>   LOCAL MESSAGES</source>
        <translation>   MENSAJES LOCALES</translation>
    </message>
    <message>
        <source>Click to send this message</source>
        <translation>Haga clic para enviar este mensaje</translation>
    </message>
</context>
<context>
    <name>MonitorInfoWindow</name>
    <message>
        <source>MONITORING</source>
        <translation>MONITORIZACIÓN</translation>
    </message>
    <message>
        <source>Choose keyer port with menu Port</source>
        <translation>Elija el puerto del manipulador en el menú Puerto</translation>
    </message>
    <message>
        <source>If MOUSE, mouse pointer on the keyer icon down-left</source>
        <translation>Si RATÓN, puntero del ratón sobre el icono del manipulador abajo a la izquierda</translation>
    </message>
    <message>
        <source>If CTRL, click in the text box first: the CTRL key works while it has the focus</source>
        <translation>Si CTRL, haga clic primero en la caja de texto: la tecla CTRL funciona mientras tenga el foco</translation>
    </message>
    <message>
        <source>If COM, click the &quot;ptt&quot; button so that DTR/RTS supply +12 V where your key needs it</source>
        <translation>Si COM, pulse el botón &quot;ptt&quot; para que DTR/RTS den +12 V donde su manipulador lo necesite</translation>
    </message>
    <message>
        <source>Adjust speed by comparing your dot and the E dot from keyboard</source>
        <translation>Ajuste la velocidad comparando su punto con el punto de la E tecleada</translation>
    </message>
    <message>
        <source>&quot;?&quot; is a dot that is too long or a dash that is too short, &quot;!&quot; a dash that is too long</source>
        <translation>&quot;?&quot; es un punto demasiado largo o una raya demasiado corta, &quot;!&quot; una raya demasiado larga</translation>
    </message>
    <message>
        <source>More help</source>
        <translation>Más ayuda</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>MonitorPanel</name>
    <message>
        <source>Audio decoding</source>
        <translation>Decodificar audio</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>IZQUIERDA</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <translation>DERECHA</translation>
    </message>
    <message>
        <source>Decoder threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Audio Filter</source>
        <translation>Filtro de audio</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Single key</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Dual key normal</source>
        <translation>Doble normal</translation>
    </message>
    <message>
        <source>Dual key reverse</source>
        <translation>Doble invertido</translation>
    </message>
    <message>
        <source>KEYER port</source>
        <translation>Puerto del MANIP.</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Ratón</translation>
    </message>
    <message>
        <source>KEY</source>
        <translation>MANIP.</translation>
    </message>
    <message>
        <source>UpperCase</source>
        <translation>Mayúsculas</translation>
    </message>
    <message>
        <source>Clear monitoring</source>
        <translation>Borrar la escucha</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>DTR/RTS supply</source>
        <translation>Alimentación DTR/RTS</translation>
    </message>
    <message>
        <source>Keying hints</source>
        <translation>Consejos de manipulación</translation>
    </message>
    <message>
        <source>for kids</source>
        <translation>para niños</translation>
    </message>
</context>
<context>
    <name>PortDiscovery</name>
    <message>
        <source>%1 is not a terminal device</source>
        <translation>%1 no es un dispositivo de terminal</translation>
    </message>
    <message>
        <source>%1 is the system console</source>
        <translation>%1 es la consola del sistema</translation>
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
        <translation>Escuche y escriba su respuesta</translation>
    </message>
    <message>
        <source>The current lesson is : </source>
        <translation>La lección actual es : </translation>
    </message>
    <message>
        <source>Click on white box above to choose lesson or use Menu Options/Random characters</source>
        <translation>Haga clic en la casilla blanca de arriba para elegir la lección o use el menú Opciones/Caracteres aleatorios</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>REPRODUCIR</translation>
    </message>
    <message>
        <source>Menu Options/Miscellaneous/QUIZ: to set the delay to play the first character</source>
        <translation>Menú Opciones/Varios/QUIZ: para ajustar la espera antes del primer carácter</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>to Stop Quiz</source>
        <translation>para parar el Quiz</translation>
    </message>
    <message>
        <source>&amp;Mark</source>
        <translation>&amp;Marcar</translation>
    </message>
    <message>
        <source>Shorten delay</source>
        <translation>Acortar la espera</translation>
    </message>
    <message>
        <source>Shorten delay when answer is given</source>
        <translation>Acortar la espera cuando se da la respuesta</translation>
    </message>
    <message>
        <source>Variable speed</source>
        <translation>Velocidad variable</translation>
    </message>
    <message>
        <source>Variable delay</source>
        <translation>Espera variable</translation>
    </message>
    <message>
        <source>Kalventor report</source>
        <translation>Informe Kalventor</translation>
    </message>
    <message>
        <source>Click the image to hide it or to show it</source>
        <translation>Haga clic en la imagen para ocultarla o mostrarla</translation>
    </message>
    <message>
        <source>Proficiency Score
(Click to hide)</source>
        <translation>Puntuación de dominio
(clic para ocultar)</translation>
    </message>
    <message>
        <source>These characters need more review:</source>
        <translation>Estos caracteres necesitan más repaso:</translation>
    </message>
    <message>
        <source>Clear report</source>
        <translation>Borrar el informe</translation>
    </message>
    <message>
        <source>Detailed report</source>
        <translation>Informe detallado</translation>
    </message>
</context>
<context>
    <name>QuizReportWindow</name>
    <message>
        <source>QUIZ - Report</source>
        <translation>QUIZ - Informe</translation>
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
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Number of characters</source>
        <translation>Número de caracteres</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Clear MemoRandom</source>
        <translation>Borrar MemoRandom</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Show entry sheet</source>
        <translation>Mostrar la hoja de entrada</translation>
    </message>
    <message>
        <source>Add noise. Click right to set level</source>
        <translation>Añade ruido. Clic derecho para ajustar el nivel</translation>
    </message>
    <message>
        <source>Add QSB. Click right to set level</source>
        <translation>Añade QSB. Clic derecho para ajustar el nivel</translation>
    </message>
    <message>
        <source>Add frequency drift. Click right to set level</source>
        <translation>Añade deriva de frecuencia. Clic derecho para ajustar el nivel</translation>
    </message>
</context>
<context>
    <name>RecordingPanel</name>
    <message>
        <source>RECORDING AS WAVE FILE</source>
        <translation>GRABACIÓN COMO ARCHIVO WAVE</translation>
    </message>
    <message>
        <source>The Wave File Size will be about</source>
        <translation>El archivo Wave ocupará aproximadamente</translation>
    </message>
    <message>
        <source>Do you want to record anyway ?</source>
        <translation>¿ Desea grabar de todos modos ?</translation>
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
        <translation>Frecuencia de muestreo</translation>
    </message>
    <message>
        <source>Also write an MP3 file beside the WAV file</source>
        <translation>Escribir también un archivo MP3 junto al archivo WAV</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>ReferenceLists</name>
    <message>
        <source>to be cont&apos;d on next page</source>
        <translation>Continúa en la página siguiente</translation>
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
        <translation>CIFRAS</translation>
    </message>
    <message>
        <source>=======</source>
        <comment>under FIGURES</comment>
        <translation>======</translation>
    </message>
    <message>
        <source>STOPS</source>
        <translation>PUNTUACIÓN</translation>
    </message>
    <message>
        <source>=====</source>
        <comment>under STOPS</comment>
        <translation>==========</translation>
    </message>
    <message>
        <source>(End of message)</source>
        <translation>(Fin del mensaje)</translation>
    </message>
    <message>
        <source>SPECIALS CHARACTERS</source>
        <translation>CARACTERES ESPECIALES</translation>
    </message>
    <message>
        <source>==================</source>
        <comment>under SPECIALS CHARACTERS</comment>
        <translation>=====================</translation>
    </message>
    <message>
        <source>(Transmit &quot;(&quot;)</source>
        <translation>(Transmita &quot;(&quot;)</translation>
    </message>
    <message>
        <source>(Wait &quot;&amp;&quot;)</source>
        <translation>(Espere &quot;&amp;&quot;)</translation>
    </message>
    <message>
        <source>(Error &quot;&lt;&quot;)</source>
        <translation>(Error &quot;&lt;&quot;)</translation>
    </message>
    <message>
        <source>(End of work &quot;&gt;&quot;)</source>
        <translation>(Fin de trabajo &quot;&gt;&quot;)</translation>
    </message>
    <message>
        <source>(Understood  )</source>
        <translation>(Entendido  )</translation>
    </message>
    <message>
        <source>LOCAL CHARACTERS</source>
        <translation>CARACTERES LOCALES</translation>
    </message>
    <message>
        <source>================</source>
        <comment>under LOCAL CHARACTERS</comment>
        <translation>==================</translation>
    </message>
    <message>
        <source>see Tools/Local characters</source>
        <translation>ver Herramientas/Caracteres locales</translation>
    </message>
    <message>
        <source>SHORTCUTS</source>
        <translation>ATAJOS</translation>
    </message>
    <message>
        <source>=========</source>
        <comment>under SHORTCUTS</comment>
        <translation>======</translation>
    </message>
    <message>
        <source>see Tools/Shortcuts</source>
        <translation>ver Herramientas/Atajos</translation>
    </message>
    <message>
        <source>to Send location or station name</source>
        <comment>QRA</comment>
        <translation>Indicar el nombre o el lugar de la estación</translation>
    </message>
    <message>
        <source>to Send Distance between stations</source>
        <comment>QRB</comment>
        <translation>Indicar la distancia entre las estaciones</translation>
    </message>
    <message>
        <source>to send Frequency value</source>
        <comment>QRG</comment>
        <translation>Indicar la frecuencia</translation>
    </message>
    <message>
        <source>to Inform that Frequency Drift occurs</source>
        <comment>QRH</comment>
        <translation>Informar de que la frecuencia varía</translation>
    </message>
    <message>
        <source>to Send Signal tonality</source>
        <comment>QRI</comment>
        <translation>Indicar la tonalidad de la señal</translation>
    </message>
    <message>
        <source>to Send Signal Intelligibility value</source>
        <comment>QRK</comment>
        <translation>Indicar la inteligibilidad de la señal</translation>
    </message>
    <message>
        <source>to be Busy</source>
        <comment>QRL</comment>
        <translation>Estar ocupado</translation>
    </message>
    <message>
        <source>to be Interfered</source>
        <comment>QRM</comment>
        <translation>Tener interferencias</translation>
    </message>
    <message>
        <source>to be Troubled with Static</source>
        <comment>QRN</comment>
        <translation>Tener ruido atmosférico</translation>
    </message>
    <message>
        <source>to Increase power</source>
        <comment>QRO</comment>
        <translation>Aumentar la potencia</translation>
    </message>
    <message>
        <source>to Decrease power</source>
        <comment>QRP</comment>
        <translation>Reducir la potencia</translation>
    </message>
    <message>
        <source>to Send faster</source>
        <comment>QRQ</comment>
        <translation>Transmitir más deprisa</translation>
    </message>
    <message>
        <source>to Send more slowly</source>
        <comment>QRS</comment>
        <translation>Transmitir más despacio</translation>
    </message>
    <message>
        <source>to Stop sending</source>
        <comment>QRT</comment>
        <translation>Dejar de transmitir</translation>
    </message>
    <message>
        <source>to Inform if anything is to be sent</source>
        <comment>QRU</comment>
        <translation>Informar si hay algo que transmitir</translation>
    </message>
    <message>
        <source>to be Ready</source>
        <comment>QRV</comment>
        <translation>Estar preparado</translation>
    </message>
    <message>
        <source>to Call later</source>
        <comment>QRX</comment>
        <translation>Llamar más tarde</translation>
    </message>
    <message>
        <source>to Send Station Call</source>
        <comment>QRZ</comment>
        <translation>Indicar el indicativo de la estación que llama</translation>
    </message>
    <message>
        <source>to Send Signal Strength value</source>
        <comment>QSA</comment>
        <translation>Indicar la intensidad de la señal</translation>
    </message>
    <message>
        <source>to Inform that Fading occurs</source>
        <comment>QSB</comment>
        <translation>Informar de desvanecimiento (fading)</translation>
    </message>
    <message>
        <source>to Inform of bad Keying</source>
        <comment>QSD</comment>
        <translation>Informar de una mala manipulación</translation>
    </message>
    <message>
        <source>to Listen between signals</source>
        <comment>QSK</comment>
        <translation>Escuchar entre las señales</translation>
    </message>
    <message>
        <source>to Acknowledge</source>
        <comment>QSL</comment>
        <translation>Acusar recibo</translation>
    </message>
    <message>
        <source>to Communicate on the air</source>
        <comment>QSO</comment>
        <translation>Comunicar por radio</translation>
    </message>
    <message>
        <source>to Relay the communication</source>
        <comment>QSP</comment>
        <translation>Retransmitir la comunicación</translation>
    </message>
    <message>
        <source>to Transmit on the same frequency</source>
        <comment>QSU</comment>
        <translation>Transmitir en la misma frecuencia</translation>
    </message>
    <message>
        <source>to Send a series of letter V</source>
        <comment>QSV</comment>
        <translation>Transmitir una serie de V</translation>
    </message>
    <message>
        <source>to Transmit on an other frequency</source>
        <comment>QSY</comment>
        <translation>Transmitir en otra frecuencia</translation>
    </message>
    <message>
        <source>to Send Geographical position</source>
        <comment>QTH</comment>
        <translation>Indicar la posición geográfica</translation>
    </message>
    <message>
        <source>to Send Time</source>
        <comment>QTR</comment>
        <translation>Indicar la hora</translation>
    </message>
    <message>
        <source>about</source>
        <comment>ABT</comment>
        <translation>aproximadamente</translation>
    </message>
    <message>
        <source>antenna</source>
        <comment>ANT</comment>
        <translation>antena</translation>
    </message>
    <message>
        <source>QSL bureau</source>
        <comment>BURO</comment>
        <translation>oficina QSL</translation>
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
        <translation>despejado</translation>
    </message>
    <message>
        <source>seek you, call</source>
        <comment>CQ</comment>
        <translation>llamada general</translation>
    </message>
    <message>
        <source>see you later</source>
        <comment>CUL</comment>
        <translation>hasta luego</translation>
    </message>
    <message>
        <source>dear</source>
        <comment>DR</comment>
        <translation>querido</translation>
    </message>
    <message>
        <source>long distance</source>
        <comment>DX</comment>
        <translation>larga distancia</translation>
    </message>
    <message>
        <source>fine business</source>
        <comment>FB</comment>
        <translation>muy bien</translation>
    </message>
    <message>
        <source>for</source>
        <comment>FER</comment>
        <translation>para</translation>
    </message>
    <message>
        <source>good afternoon</source>
        <comment>GA</comment>
        <translation>buenas tardes</translation>
    </message>
    <message>
        <source>good bye</source>
        <comment>GB</comment>
        <translation>adiós</translation>
    </message>
    <message>
        <source>good day or good</source>
        <comment>GD</comment>
        <translation>buenos días o bueno</translation>
    </message>
    <message>
        <source>good evening</source>
        <comment>GE</comment>
        <translation>buenas noches (tarde)</translation>
    </message>
    <message>
        <source>good luck</source>
        <comment>GL</comment>
        <translation>buena suerte</translation>
    </message>
    <message>
        <source>good morning</source>
        <comment>GM</comment>
        <translation>buenos días (mañana)</translation>
    </message>
    <message>
        <source>good night</source>
        <comment>GN</comment>
        <translation>buenas noches</translation>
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
        <translation>espero volver a oírle</translation>
    </message>
    <message>
        <source>hope see you later</source>
        <comment>HPECUL</comment>
        <translation>espero hasta luego</translation>
    </message>
    <message>
        <source>how</source>
        <comment>HW</comment>
        <translation>cómo</translation>
    </message>
    <message>
        <source>long wire</source>
        <comment>LW</comment>
        <translation>hilo largo</translation>
    </message>
    <message>
        <source>many</source>
        <comment>MNI</comment>
        <translation>muchos</translation>
    </message>
    <message>
        <source>near or serial number</source>
        <comment>NR</comment>
        <translation>cerca o número de serie</translation>
    </message>
    <message>
        <source>old man</source>
        <comment>OM</comment>
        <translation>amigo radioaficionado</translation>
    </message>
    <message>
        <source>please</source>
        <comment>PSE</comment>
        <translation>por favor</translation>
    </message>
    <message>
        <source>power</source>
        <comment>PWR</comment>
        <translation>potencia</translation>
    </message>
    <message>
        <source>roger, OK</source>
        <comment>R</comment>
        <translation>recibido, OK</translation>
    </message>
    <message>
        <source>running</source>
        <comment>RIG</comment>
        <translation>equipo</translation>
    </message>
    <message>
        <source>repeat</source>
        <comment>RPT</comment>
        <translation>repita</translation>
    </message>
    <message>
        <source>repeat all after</source>
        <comment>RPT AA</comment>
        <translation>repita todo después de</translation>
    </message>
    <message>
        <source>repeat all before</source>
        <comment>RPT AB</comment>
        <translation>repita todo antes de</translation>
    </message>
    <message>
        <source>report</source>
        <comment>RPRT</comment>
        <translation>informe</translation>
    </message>
    <message>
        <source>signal report</source>
        <comment>RST</comment>
        <translation>informe de señal</translation>
    </message>
    <message>
        <source>receiver</source>
        <comment>RX</comment>
        <translation>receptor</translation>
    </message>
    <message>
        <source>station</source>
        <comment>STN</comment>
        <translation>estación</translation>
    </message>
    <message>
        <source>temperature</source>
        <comment>TEMP</comment>
        <translation>temperatura</translation>
    </message>
    <message>
        <source>thanks</source>
        <comment>TKS</comment>
        <translation>gracias</translation>
    </message>
    <message>
        <source>thank you</source>
        <comment>TU</comment>
        <translation>gracias a usted</translation>
    </message>
    <message>
        <source>transmitter</source>
        <comment>TX</comment>
        <translation>transmisor</translation>
    </message>
    <message>
        <source>your</source>
        <comment>UR</comment>
        <translation>su</translation>
    </message>
    <message>
        <source>very</source>
        <comment>VY</comment>
        <translation>muy</translation>
    </message>
    <message>
        <source>weather</source>
        <comment>WX</comment>
        <translation>tiempo (meteorología)</translation>
    </message>
    <message>
        <source>ex-young lady, wife</source>
        <comment>XYL</comment>
        <translation>esposa</translation>
    </message>
    <message>
        <source>young lady</source>
        <comment>YL</comment>
        <translation>señorita</translation>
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
        <translation>beaucoup (mucho)</translation>
    </message>
    <message>
        <source>bonjour (good morning)</source>
        <comment>BJR</comment>
        <translation>bonjour (buenos días)</translation>
    </message>
    <message>
        <source>bonsoir (good evening)</source>
        <comment>BSR</comment>
        <translation>bonsoir (buenas noches)</translation>
    </message>
    <message>
        <source>département (DDFM department)</source>
        <comment>DPT</comment>
        <translation>département (departamento)</translation>
    </message>
    <message>
        <source>merci (thank you)</source>
        <comment>MCI</comment>
        <translation>merci (gracias)</translation>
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
        <translation>Inglés</translation>
    </message>
    <message>
        <source>----------</source>
        <comment>under English</comment>
        <translation>------</translation>
    </message>
    <message>
        <source>French (English)</source>
        <translation>Francés (Español)</translation>
    </message>
    <message>
        <source>-----------------</source>
        <comment>under French (English)</comment>
        <translation>-----------------</translation>
    </message>
</context>
<context>
    <name>ShortcutPanel</name>
    <message>
        <source>SHORTCUT PROCESSING</source>
        <translation>GESTIÓN DE ATAJOS</translation>
    </message>
    <message>
        <source>Input a printable character</source>
        <translation>Introduzca un carácter imprimible</translation>
    </message>
    <message>
        <source>Input the associated text (max 36)</source>
        <translation>Introduzca el texto asociado (máx. 36)</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Standard &amp; local characters cannot be shortcuts</source>
        <translation>Los caracteres estándar y locales no pueden ser atajos</translation>
    </message>
</context>
<context>
    <name>SoundCardPanel</name>
    <message>
        <source>CHOOSE THE SOUND CARD</source>
        <translation>ELIJA LA TARJETA DE SONIDO</translation>
    </message>
    <message>
        <source>Let Windows choose the Sound card</source>
        <translation>Dejar que el sistema elija la tarjeta de sonido</translation>
    </message>
    <message>
        <source>I choose my Sound card</source>
        <translation>Elijo mi tarjeta de sonido</translation>
    </message>
    <message>
        <source>Record inputs</source>
        <translation>Entradas de grabación</translation>
    </message>
    <message>
        <source>Playback outputs</source>
        <translation>Salidas de reproducción</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>SpacingPanel</name>
    <message>
        <source>Number of spaces between characters (one space = 3 dots)</source>
        <translation>Número de espacios entre caracteres (un espacio = 3 puntos)</translation>
    </message>
    <message>
        <source>Number of spaces between words (one space= 7 dots)</source>
        <translation>Número de espacios entre palabras (un espacio = 7 puntos)</translation>
    </message>
    <message>
        <source>Fine adjustment (0..6 dots)</source>
        <translation>Ajuste fino (0..6 puntos)</translation>
    </message>
    <message>
        <source>Leading spaces before playing the character for synchronized keying</source>
        <translation>Espacios antes de reproducir el carácter para una manipulación sincronizada</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TileGameWindow</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Quadrillo, the Mahjong for the Morse code</source>
        <translation>Quadrillo, el Mahjong para el código Morse</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Restart this game</source>
        <translation>Reiniciar esta partida</translation>
    </message>
    <message>
        <source>Solve this game</source>
        <translation>Resolver esta partida</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Sugerencia</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Poner a cero</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>Archivo de texto (*.txt)</translation>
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
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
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
        <translation>Tono armónico</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Probar</translation>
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
        <translation>PUNTO</translation>
    </message>
    <message>
        <source>DASH / Straight key</source>
        <translation>RAYA / Manip. vertical</translation>
    </message>
    <message>
        <source>POWER (on button)</source>
        <translation>ALIM. (botón on)</translation>
    </message>
    <message>
        <source>DTR/RTS supply</source>
        <translation>Alimentación DTR/RTS</translation>
    </message>
</context>
<context>
    <name>kalventor::shell::HelpViewer</name>
    <message>
        <source>The help file %1 is missing. It was looked for in: %2. Reinstall Kalventor to get it back.</source>
        <translation>Falta el archivo de ayuda %1. Se buscó en: %2. Reinstale Kalventor para recuperarlo.</translation>
    </message>
    <message>
        <source>The help file %1 cannot be read.</source>
        <translation>No se puede leer el archivo de ayuda %1.</translation>
    </message>
</context>
<context>
    <name>kalventor::shell::HelpWindow</name>
    <message>
        <source>Kalventor help</source>
        <translation>Ayuda de Kalventor</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>kalventor::shell::InfoWindow</name>
    <message>
        <source>Internet failure !</source>
        <translation>Fracaso de Internet !</translation>
    </message>
</context>
<context>
    <name>kalventor::shell::MainWindow</name>
    <message>
        <source>%1 - THE  MORSE  CODE  TEACHER  &amp;  TRAINER</source>
        <comment>the window caption; %1 is the program&apos;s name and release</comment>
        <translation>%1 - EL PROFESOR Y ENTRENADOR DE CÓDIGO MORSE</translation>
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
        <translation>No se encontró ningún control de volumen. Instale pavucontrol (PulseAudio Volume Control) para ajustar el volumen desde aquí.</translation>
    </message>
    <message>
        <source>The volume control %1 could not be started.</source>
        <translation>No se pudo iniciar el control de volumen %1.</translation>
    </message>
</context>
<context>
    <name>kalventor::sources::BeaconWindow</name>
    <message>
        <source>1000 characters max</source>
        <translation>1000 caracteres como máximo</translation>
    </message>
    <message>
        <source>Pathname or filename error</source>
        <translation>Error en la ruta o el nombre del archivo</translation>
    </message>
</context>
<context>
    <name>kalventor::training::LessonChoicePanel</name>
    <message>
        <source>The current set of lessons is: KOCH</source>
        <translation>El conjunto de lecciones actual es: KOCH</translation>
    </message>
    <message>
        <source>The current set of lessons is: LOCAL</source>
        <translation>El conjunto de lecciones actual es: LOCAL</translation>
    </message>
</context>
<context>
    <name>kalventor::training::tiles::TileGameWindow</name>
    <message>
        <source>Number of games played = %1</source>
        <translation>Número de partidas jugadas = %1</translation>
    </message>
    <message>
        <source>Number of games won = %1</source>
        <translation>Número de partidas ganadas = %1</translation>
    </message>
    <message>
        <source>Success rate = %1%</source>
        <translation>Tasa de éxito = %1%</translation>
    </message>
    <message>
        <source>Bravo!</source>
        <translation>¡Bravo!</translation>
    </message>
    <message>
        <source>No more tiles to clear!</source>
        <translation>¡No quedan fichas por quitar!</translation>
    </message>
</context>
<context>
    <name>kalventor::transmit::PortPanel</name>
    <message>
        <source>PORTS</source>
        <translation>PUERTOS</translation>
    </message>
    <message>
        <source>TX &amp;Delay</source>
        <translation>&amp;Retardo TX</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>NINGUNO</translation>
    </message>
    <message>
        <source>Enter a 4-digit hex value</source>
        <translation>Introduzca un valor hexadecimal de 4 dígitos</translation>
    </message>
    <message>
        <source>Neg. logic</source>
        <translation>Lógica neg.</translation>
    </message>
    <message>
        <source>Other...</source>
        <translation>Otro...</translation>
    </message>
</context>
</TS>
