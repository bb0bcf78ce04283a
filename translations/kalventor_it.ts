<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>BeaconWindow</name>
    <message>
        <source>BEACON</source>
        <translation>RADIOFARO</translation>
    </message>
    <message>
        <source>Period (minutes)</source>
        <translation>Periodo (minuti)</translation>
    </message>
    <message>
        <source>Check to start the beacon</source>
        <translation>Spuntare per avviare il radiofaro</translation>
    </message>
    <message>
        <source>TX command only when sending the beacon</source>
        <translation>Comando TX solo durante l&apos;invio del radiofaro</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Intestazione</translation>
    </message>
    <message>
        <source>Check to play the current time (= QTR hh:mm)</source>
        <translation>Spuntare per trasmettere l&apos;ora attuale (= QTR hh:mm)</translation>
    </message>
    <message>
        <source>Check boxes below to add preset messages</source>
        <translation>Spuntare le caselle sotto per aggiungere i messaggi memorizzati</translation>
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
        <translation>File di testo da trasmettere (vuoto se nessuno)</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>End of Message</source>
        <translation>Fine del messaggio</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>PROVA</translation>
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
        <translation>Più piccolo</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Più grande</translation>
    </message>
    <message>
        <source>Line up</source>
        <translation>Riga su</translation>
    </message>
    <message>
        <source>Line down</source>
        <translation>Riga giù</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>Pagina su</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>Pagina giù</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Suona</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>EntrySheetWindow</name>
    <message>
        <source>Entry sheet</source>
        <translation>Foglio di inserimento</translation>
    </message>
</context>
<context>
    <name>FilePanel</name>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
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
        <translation>Aggiunge rumore. Clic destro per regolare il livello</translation>
    </message>
    <message>
        <source>Add QSB. Click right to set level</source>
        <translation>Aggiunge QSB. Clic destro per regolare il livello</translation>
    </message>
    <message>
        <source>Add frequency drift. Click right to set level</source>
        <translation>Aggiunge deriva di frequenza. Clic destro per regolare il livello</translation>
    </message>
</context>
<context>
    <name>FilterWindow</name>
    <message>
        <source>AUDIO FILTER SETTING</source>
        <translation>IMPOSTAZIONE DEL FILTRO AUDIO</translation>
    </message>
    <message>
        <source>Center Frequency</source>
        <translation>Frequenza centrale</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Larghezza di banda</translation>
    </message>
    <message>
        <source>Check to activate the filter</source>
        <translation>Spuntare per attivare il filtro</translation>
    </message>
    <message>
        <source>Note that the filtering is applied only on the active audio channel.</source>
        <translation>Il filtraggio si applica solo al canale audio attivo.</translation>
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
        <translation>Altri programmi gratuiti sono disponibili sul mio sito Web.</translation>
    </message>
    <message>
        <source>Check if I am up to date</source>
        <translation>Verifica se sono aggiornato</translation>
    </message>
    <message>
        <source>Look for a new release when opening KALVENTOR.</source>
        <translation>Cercare una nuova versione all&apos;apertura di KALVENTOR.</translation>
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
        <translation>Limitazioni istruttore</translation>
    </message>
    <message>
        <source>Masked file</source>
        <translation>File nascosto</translation>
    </message>
    <message>
        <source>Masked random</source>
        <translation>Casuale nascosto</translation>
    </message>
    <message>
        <source>Fixed speed</source>
        <translation>Velocità fissa</translation>
    </message>
    <message>
        <source>Fixed note</source>
        <translation>Nota fissa</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Password errata</translation>
    </message>
    <message>
        <source>Please create a password to accept limitations</source>
        <translation>Creare una password per accettare le limitazioni</translation>
    </message>
    <message>
        <source>Check to inhibit Instructor mode (password required)</source>
        <translation>Selezionare per disattivare la modalità istruttore (password richiesta)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>LessonChoicePanel</name>
    <message>
        <source>Input 55 characters maximum or choose a lesson</source>
        <translation>Inserire al massimo 55 caratteri o scegliere una lezione</translation>
    </message>
    <message>
        <source>The current set of lessons is: LOCAL</source>
        <translation>L&apos;insieme di lezioni attuale è: LOCAL</translation>
    </message>
    <message>
        <source>Double-click to enter the lesson. Right click to create or to modify the selected lesson</source>
        <translation>Doppio clic per entrare nella lezione. Clic destro per creare o modificare la lezione selezionata</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Set lessons</source>
        <translation>Imposta lezioni</translation>
    </message>
    <message>
        <source>Non-Morse characters will not be played</source>
        <translation>I caratteri senza codice Morse non saranno suonati</translation>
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
        <translation>Doppio clic per entrare nella lezione. Clic destro per creare o modificare la lezione selezionata</translation>
    </message>
    <message>
        <source>Alternatively, to change the set of lessons, use menu Tools/Lesson settings</source>
        <translation>Per cambiare l&apos;insieme di lezioni si può anche usare il menu Strumenti/Impostazioni delle lezioni</translation>
    </message>
    <message>
        <source>More help</source>
        <translation>Più aiuto</translation>
    </message>
</context>
<context>
    <name>LessonSettingsPanel</name>
    <message>
        <source>LESSON SETTINGS</source>
        <translation>IMPOSTAZIONI DELLE LEZIONI</translation>
    </message>
    <message>
        <source>MY LOCAL LESSONS</source>
        <translation>LE MIE LEZIONI LOCALI</translation>
    </message>
    <message>
        <source>&lt;= Choose a lesson number (1..60)</source>
        <translation>&lt;= Scegliere un numero di lezione (1..60)</translation>
    </message>
    <message>
        <source>Input 55 characters maximum and enter</source>
        <translation>Inserire al massimo 55 caratteri e premere Invio</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>After lesson number&apos;s text is entered and you exit this box, you can then use this lesson in the Quiz or Random portion</source>
        <translation>Dopo aver inserito il testo della lezione ed essere usciti da questa casella, la lezione si può usare nel Quiz o nei caratteri casuali</translation>
    </message>
    <message>
        <source>Choose local lessons</source>
        <translation>Scegli le lezioni locali</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>LESSONS according to the KOCH method</source>
        <translation>LEZIONI secondo il metodo KOCH</translation>
    </message>
    <message>
        <source>Enter characters in order of learning</source>
        <translation>Inserire i caratteri nell&apos;ordine di apprendimento</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Note: [BT] is character = ; [AR] is character + ; [SK] is character &gt; ; [error] is character &lt;</source>
        <translation>Nota: [BT] è il carattere = ; [AR] è il carattere + ; [SK] è il carattere &gt; ; [errore] è il carattere &lt;</translation>
    </message>
    <message>
        <source>Choose the KOCH method</source>
        <translation>Scegli il metodo KOCH</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>LocalCharacterPanel</name>
    <message>
        <source>LOCAL CHARACTER ENTRY</source>
        <translation>INSERIMENTO DI UN CARATTERE LOCALE</translation>
    </message>
    <message>
        <source>&lt;= Input a printable character</source>
        <translation>&lt;= Inserire un carattere stampabile</translation>
    </message>
    <message>
        <source>&lt;= Input the dot/dash code</source>
        <translation>&lt;= Inserire il codice di punti e linee</translation>
    </message>
    <message>
        <source>&lt;= Comment</source>
        <translation>&lt;= Commento</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Standard characters cannot be modified</source>
        <translation>I caratteri standard non si possono modificare</translation>
    </message>
</context>
<context>
    <name>LocalizedTexts</name>
    <message>
        <source>Replay &amp;Text</source>
        <translation>Ripeti il &amp;testo</translation>
    </message>
    <message>
        <source>Resume &amp;Text</source>
        <translation>Riprendi il &amp;testo</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Alternatively, to change the set of lessons, use menu Tools/Lesson settings</source>
        <translation>Per cambiare l&apos;insieme di lezioni si può anche usare il menu Strumenti/Impostazioni delle lezioni</translation>
    </message>
    <message>
        <source>(Equal occurrence)</source>
        <translation>(Frequenza uguale)</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lezione</translation>
    </message>
    <message>
        <source>local</source>
        <translation>locale</translation>
    </message>
    <message>
        <source>Word length= </source>
        <translation>Lunghezza parole= </translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Casuale</translation>
    </message>
    <message>
        <source>Leading Vs</source>
        <translation>Con V iniziali</translation>
    </message>
    <message>
        <source>No leading Vs</source>
        <translation>Senza V iniziali</translation>
    </message>
    <message>
        <source>Mixed Characters</source>
        <translation>Caratteri misti</translation>
    </message>
    <message>
        <source>Non-mixed characters</source>
        <translation>Caratteri non misti</translation>
    </message>
    <message>
        <source>Callsigns</source>
        <translation>Nominativi</translation>
    </message>
    <message>
        <source>Spacing between characters</source>
        <translation>Spaziatura tra i caratteri</translation>
    </message>
    <message>
        <source>Characters remaining </source>
        <translation>Caratteri rimanenti </translation>
    </message>
    <message>
        <source>To change the font, please set Enlarge to 100%</source>
        <translation>Per cambiare il carattere tipografico, impostare l&apos;ingrandimento al 100%</translation>
    </message>
    <message>
        <source>Not enough memory !</source>
        <translation>Memoria insufficiente !</translation>
    </message>
    <message>
        <source>Can&apos;t open the sound card !</source>
        <translation>Impossibile aprire la scheda audio !</translation>
    </message>
    <message>
        <source>The local characters page is full !</source>
        <translation>La pagina dei caratteri locali è piena !</translation>
    </message>
    <message>
        <source>No morse characters to play !</source>
        <translation>Nessun carattere Morse da suonare !</translation>
    </message>
    <message>
        <source>Stop random before clearing !</source>
        <translation>Fermare i caratteri casuali prima di cancellare !</translation>
    </message>
    <message>
        <source>Nothing to clear !</source>
        <translation>Niente da cancellare !</translation>
    </message>
    <message>
        <source>Nothing to copy! Please select a text.</source>
        <translation>Niente da copiare! Selezionare un testo.</translation>
    </message>
    <message>
        <source>The Text file must have less than 10000 lines!</source>
        <translation>Il file di testo deve avere meno di 10000 righe!</translation>
    </message>
    <message>
        <source>Stop random before recording !</source>
        <translation>Fermare i caratteri casuali prima di registrare !</translation>
    </message>
    <message>
        <source>Nothing to record !</source>
        <translation>Niente da registrare !</translation>
    </message>
    <message>
        <source>Stop playing before recording !</source>
        <translation>Fermare la riproduzione prima di registrare !</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>Errore di scrittura</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Errore del file</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>Impossibile aprire il file !</translation>
    </message>
    <message>
        <source>WEB or file error</source>
        <translation>Errore WEB o del file</translation>
    </message>
    <message>
        <source>Downloading the news...</source>
        <translation>Scaricamento delle notizie...</translation>
    </message>
    <message>
        <source>Stop playing before changing sound card !</source>
        <translation>Fermare la riproduzione prima di cambiare scheda audio !</translation>
    </message>
    <message>
        <source>Starting and ending characters must be different !</source>
        <translation>I caratteri di inizio e di fine devono essere diversi !</translation>
    </message>
    <message>
        <source>You quit ! Are you sure ?</source>
        <translation>Stai uscendo ! Sei sicuro ?</translation>
    </message>
    <message>
        <source>This character has already a built-in Morse code. Do you confirm its creation as local ?</source>
        <translation>Questo carattere ha già un codice Morse incorporato. Confermi la sua creazione come carattere locale ?</translation>
    </message>
    <message>
        <source>This character has already a built-in Morse code. Do you confirm the creation as shortcut ?</source>
        <translation>Questo carattere ha già un codice Morse incorporato. Confermi la sua creazione come scorciatoia ?</translation>
    </message>
    <message>
        <source>Shortcut page is full !</source>
        <translation>La pagina delle scorciatoie è piena !</translation>
    </message>
    <message>
        <source>This code is too long: a character is played with at most %1 dots and dashes.</source>
        <translation>Questo codice è troppo lungo: un carattere si suona con al massimo %1 punti e linee.</translation>
    </message>
    <message>
        <source>This local character of kalventor.ini is ignored:
%1
%2</source>
        <translation>Questo carattere locale di kalventor.ini è ignorato:
%1
%2</translation>
    </message>
    <message>
        <source>The line is not &quot; c  code  comment&quot; for a character that is not a letter, a figure or a stop, or the character is already defined.</source>
        <translation>La riga non ha la forma &quot; c  codice  commento&quot; per un carattere che non è una lettera, una cifra o un segno di punteggiatura, oppure il carattere è già definito.</translation>
    </message>
    <message>
        <source>Its code has more than %1 dots and dashes and could not be played.</source>
        <translation>Il suo codice ha più di %1 punti e linee e non potrebbe essere suonato.</translation>
    </message>
    <message>
        <source>There are already 26 local characters.</source>
        <translation>Ci sono già 26 caratteri locali.</translation>
    </message>
    <message>
        <source>Can&apos;t create kalventor.ini !</source>
        <translation>Impossibile creare kalventor.ini !</translation>
    </message>
    <message>
        <source>Can&apos;t read kalventor.ini !
%1: %2
%3</source>
        <translation>Impossibile leggere kalventor.ini !
%1: %2
%3</translation>
    </message>
    <message>
        <source>The default settings are used and will not be saved.</source>
        <translation>Si usano le impostazioni predefinite, che non saranno salvate.</translation>
    </message>
    <message>
        <source>The default settings are used and will be saved in %1.</source>
        <translation>Si usano le impostazioni predefinite, che saranno salvate in %1.</translation>
    </message>
    <message>
        <source>The settings come from %1, whose folder is read-only.
They will be saved in %2.</source>
        <translation>Le impostazioni vengono da %1, la cui cartella è di sola lettura.
Saranno salvate in %2.</translation>
    </message>
    <message>
        <source>WARNING : Only ASCII / ANSI files supported. If your text is UFT8, depress once the button [U&gt;A] to convert into ANSI</source>
        <translation>ATTENZIONE : sono supportati solo file ASCII / ANSI. Se il testo è in UTF8, premere una volta il pulsante [U&gt;A] per convertirlo in ANSI</translation>
    </message>
    <message>
        <source>Play F&amp;ile</source>
        <translation>Suona f&amp;ile</translation>
    </message>
    <message>
        <source>Resume F&amp;ile</source>
        <translation>Riprendi f&amp;ile</translation>
    </message>
    <message>
        <source>QUIZ - Report</source>
        <translation>QUIZ - Resoconto</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Codice</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Suonati</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Errori</translation>
    </message>
    <message>
        <source>Success (%)</source>
        <translation>Successo (%)</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Caratteri</translation>
    </message>
    <message>
        <source>Can&apos;t create Quiz file</source>
        <translation>Impossibile creare il file del Quiz</translation>
    </message>
    <message>
        <source>These characters need more review:</source>
        <translation>Questi caratteri vanno ripassati:</translation>
    </message>
    <message>
        <source>wait</source>
        <translation>attendere</translation>
    </message>
    <message>
        <source>error</source>
        <translation>errore</translation>
    </message>
    <message>
        <source>transmit</source>
        <translation>trasmettere</translation>
    </message>
    <message>
        <source>end</source>
        <translation>fine</translation>
    </message>
    <message>
        <source>understood</source>
        <translation>capito</translation>
    </message>
    <message>
        <source>No Joystick !</source>
        <translation>Nessun joystick !</translation>
    </message>
    <message>
        <source>No COM ..</source>
        <translation>Nessuna COM ..</translation>
    </message>
    <message>
        <source>No COM ...</source>
        <translation>Nessuna COM ...</translation>
    </message>
    <message>
        <source>No COM .....</source>
        <translation>Nessuna COM .....</translation>
    </message>
    <message>
        <source>No COM !</source>
        <translation>Nessuna COM !</translation>
    </message>
    <message>
        <source>Sound card error. Audio decoding unavailable. Check connections or other users then restart Kalventor</source>
        <translation>Errore della scheda audio. Decodifica audio non disponibile. Controllare i collegamenti o gli altri utenti, poi riavviare Kalventor</translation>
    </message>
    <message>
        <source>When using the mouse buttons to send Morse code, the mouse cursor must remains on the KEY image</source>
        <translation>Per manipolare in Morse con i pulsanti del mouse, il cursore deve restare sull&apos;immagine del TASTO</translation>
    </message>
    <message>
        <source>Error COM</source>
        <translation>Errore COM</translation>
    </message>
    <message>
        <source>Enter a VALID address as a 4 hexadecimal character string.
This address must be associated to an existing LPT port.
A non-valid address may generate a system error!
</source>
        <translation>Inserire un indirizzo VALIDO di 4 caratteri esadecimali.
Questo indirizzo deve corrispondere a una porta LPT esistente.
Un indirizzo non valido può causare un errore di sistema!
</translation>
    </message>
    <message>
        <source>Detected LPT ports:
</source>
        <translation>Porte LPT rilevate:
</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>NESSUNA</translation>
    </message>
    <message>
        <source>LPT port address error</source>
        <translation>Errore nell&apos;indirizzo della porta LPT</translation>
    </message>
    <message>
        <source>CAUTION ! Your LPT port address must be valid ! KALVENTOR does not verify this address.</source>
        <translation>ATTENZIONE ! L&apos;indirizzo della porta LPT deve essere valido ! KALVENTOR non verifica questo indirizzo.</translation>
    </message>
    <message>
        <source>You are using the latest release!</source>
        <translation>Stai usando l&apos;ultima versione!</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Real speed (wpm) = %1</source>
        <translation>Velocità reale (ppm) = %1</translation>
    </message>
    <message>
        <source>Spacing between characters=%1 / %2</source>
        <translation>Spaziatura tra i caratteri=%1 / %2</translation>
    </message>
    <message>
        <source>You answer at a speed of about %1 wpm</source>
        <translation>Rispondi a una velocità di circa %1 ppm</translation>
    </message>
    <message>
        <source>A more recent release is available. See %1</source>
        <translation>È disponibile una versione più recente. Vedere %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Salvato come %1</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; cannot be stored: only the characters of the Windows-1252 code page can be stored.</source>
        <translation>Il carattere &quot;%1&quot; non può essere memorizzato: si possono memorizzare solo i caratteri della tabella codici Windows-1252.</translation>
    </message>
    <message>
        <source>From your answer times you copy at about %1 wpm</source>
        <translation>In base ai tempi di risposta, ricevi a circa %1 ppm</translation>
    </message>
    <message>
        <source>The settings were not saved when the program last ended.
%1</source>
        <translation>Le impostazioni non sono state salvate all&apos;ultima chiusura del programma.
%1</translation>
    </message>
    <message>
        <source>Path of the serial port:</source>
        <translation>Percorso della porta seriale:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Enter Text</source>
        <translation>Inserire il testo</translation>
    </message>
    <message>
        <source>Only characters having a morse code are played</source>
        <translation>Si suonano solo i caratteri che hanno un codice Morse</translation>
    </message>
    <message>
        <source>Clear text</source>
        <translation>Cancella il testo</translation>
    </message>
    <message>
        <source>MSG # &gt;&gt;</source>
        <translation>MSG n. &gt;&gt;</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Comandi</translation>
    </message>
    <message>
        <source>Replay &amp;Text</source>
        <translation>Ripeti il &amp;testo</translation>
    </message>
    <message>
        <source>Play F&amp;ile</source>
        <translation>Suona f&amp;ile</translation>
    </message>
    <message>
        <source>Continue File</source>
        <translation>Continua il file</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>to open the system volume control</source>
        <translation>per aprire il controllo del volume del sistema</translation>
    </message>
    <message>
        <source>Choice</source>
        <translation>Scelta</translation>
    </message>
    <message>
        <source>&amp;Alphabet</source>
        <translation>&amp;Alfabeto</translation>
    </message>
    <message>
        <source>Q &amp;Codes</source>
        <translation>&amp;Codici Q</translation>
    </message>
    <message>
        <source>A&amp;bbreviations</source>
        <translation>A&amp;bbreviazioni</translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <translation>Casua&amp;le</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Quiz</source>
        <translation>&amp;Quiz</translation>
    </message>
    <message>
        <source>Mo&amp;nitoring</source>
        <translation>As&amp;colto</translation>
    </message>
    <message>
        <source>On air</source>
        <translation>In onda</translation>
    </message>
    <message>
        <source>PTT ON when lit</source>
        <translation>PTT attivo quando è acceso</translation>
    </message>
    <message>
        <source>This is a freeware !</source>
        <translation>Questo è un freeware !</translation>
    </message>
    <message>
        <source>KALVENTOR - Freeware</source>
        <translation>KALVENTOR - Freeware</translation>
    </message>
    <message>
        <source>Click on the character to play</source>
        <translation>Fare clic sul carattere da suonare</translation>
    </message>
    <message>
        <source>Click on the Q code to play</source>
        <translation>Fare clic sul codice Q da suonare</translation>
    </message>
    <message>
        <source>Click on the abreviation to play</source>
        <translation>Fare clic sull&apos;abbreviazione da suonare</translation>
    </message>
    <message>
        <source>Quiz</source>
        <translation>Quiz</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Ascolto</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>S&amp;trumenti</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Random characters</source>
        <translation>Caratteri &amp;casuali</translation>
    </message>
    <message>
        <source>&amp;Word options</source>
        <translation>Opzioni delle pa&amp;role</translation>
    </message>
    <message>
        <source>W&amp;eight dash/dot</source>
        <translation>Peso &amp;linea/punto</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Testo</translation>
    </message>
    <message>
        <source>Continuous &amp;Replay</source>
        <translation>Ripetizione &amp;continua</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Varie</translation>
    </message>
    <message>
        <source>RANDOM: Delay before playing :</source>
        <translation>CASUALE: attesa prima di suonare :</translation>
    </message>
    <message>
        <source>QUIZ: Delay to play the first character</source>
        <translation>QUIZ: attesa prima del primo carattere</translation>
    </message>
    <message>
        <source>QUIZ: Show errors and wait before resuming</source>
        <translation>QUIZ: mostrare gli errori e attendere prima di riprendere</translation>
    </message>
    <message>
        <source>MONITORING: Calibration factor if using a double key</source>
        <translation>ASCOLTO: fattore di calibrazione con tasto doppio</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>New release available!</source>
        <translation>Nuova versione disponibile!</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Attesa</translation>
    </message>
    <message>
        <source>&amp;Clear MemoRandom</source>
        <translation>&amp;Cancella MemoRandom</translation>
    </message>
    <message>
        <source>&amp;Save MemoRandom as text file</source>
        <translation>&amp;Salva MemoRandom come file di testo</translation>
    </message>
    <message>
        <source>&amp;Record MemoRandom as Wave File</source>
        <translation>&amp;Registra MemoRandom come file Wave</translation>
    </message>
    <message>
        <source>&amp;Generate a quick random serial</source>
        <translation>&amp;Genera una serie casuale rapida</translation>
    </message>
    <message>
        <source>Record Textbox as &amp;Wave File</source>
        <translation>Registra la casella di testo come file &amp;Wave</translation>
    </message>
    <message>
        <source>Save Monitoring as &amp;text file</source>
        <translation>Salva l&apos;ascolto come file di &amp;testo</translation>
    </message>
    <message>
        <source>Clear &amp;Monitoring</source>
        <translation>Cancella l&apos;ascolt&amp;o</translation>
    </message>
    <message>
        <source>Copy (CTRL+C)</source>
        <translation>Copia (CTRL+C)</translation>
    </message>
    <message>
        <source>Paste (CTRL+V)</source>
        <translation>Incolla (CTRL+V)</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <translation>Sempre in primo piano</translation>
    </message>
    <message>
        <source>L&amp;ocal characters</source>
        <translation>Caratteri loc&amp;ali</translation>
    </message>
    <message>
        <source>S&amp;hortcuts</source>
        <translation>Scorc&amp;iatoie</translation>
    </message>
    <message>
        <source>&amp;Lesson settings</source>
        <translation>Impostazioni delle &amp;lezioni</translation>
    </message>
    <message>
        <source>Local messages</source>
        <translation>Messaggi locali</translation>
    </message>
    <message>
        <source>Beacon</source>
        <translation>Radiofaro</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Add &amp;VVVVV</source>
        <translation>Aggiungi &amp;VVVVV</translation>
    </message>
    <message>
        <source>&amp;Non-mixed characters</source>
        <translation>Caratteri &amp;non misti</translation>
    </message>
    <message>
        <source>C&amp;allsigns</source>
        <translation>Nom&amp;inativi</translation>
    </message>
    <message>
        <source>Always hide when playing</source>
        <translation>Nascondi sempre durante la riproduzione</translation>
    </message>
    <message>
        <source>Lowercase</source>
        <translation>Minuscole</translation>
    </message>
    <message>
        <source>&amp;Spacing between characters</source>
        <translation>&amp;Spaziatura tra i caratteri</translation>
    </message>
    <message>
        <source>Spacing between &amp;words</source>
        <translation>Spaziatura tra le &amp;parole</translation>
    </message>
    <message>
        <source>&amp;Delayed Play</source>
        <translation>Riproduzione &amp;ritardata</translation>
    </message>
    <message>
        <source>&amp;Masked text</source>
        <translation>Testo &amp;mascherato</translation>
    </message>
    <message>
        <source>QR&amp;I (Pitch)</source>
        <translation>QR&amp;I (tono)</translation>
    </message>
    <message>
        <source>QR&amp;N (noise) settings</source>
        <translation>Impostazioni QR&amp;N (rumore)</translation>
    </message>
    <message>
        <source>QS&amp;B setting</source>
        <translation>Impostazione QS&amp;B</translation>
    </message>
    <message>
        <source>QR&amp;H settings</source>
        <translation>Impostazioni QR&amp;H</translation>
    </message>
    <message>
        <source>&amp;Audio filter (Monitoring)</source>
        <translation>&amp;Filtro audio (Ascolto)</translation>
    </message>
    <message>
        <source>Instructor limitations</source>
        <translation>Limitazioni istruttore</translation>
    </message>
    <message>
        <source>The Enter key stops Random and Quiz</source>
        <translation>Il tasto Invio ferma Casuale e Quiz</translation>
    </message>
    <message>
        <source>Play system sound when Random or Quiz stop</source>
        <translation>Suono di sistema quando Casuale o Quiz si fermano</translation>
    </message>
    <message>
        <source>&amp;Hide hints</source>
        <translation>&amp;Nascondi i suggerimenti</translation>
    </message>
    <message>
        <source>Always show the entry &amp;sheet</source>
        <translation>Mostra sempre il &amp;foglio di inserimento</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>RANDOM: Enable Replay with right-click on Play</source>
        <translation>CASUALE: ripetizione con clic destro su Suona</translation>
    </message>
    <message>
        <source>FILE: Add a space at the end of each line</source>
        <translation>FILE: aggiungi uno spazio alla fine di ogni riga</translation>
    </message>
    <message>
        <source>FILE: On opening, change starting position by click</source>
        <translation>FILE: all&apos;apertura, scegli la posizione iniziale con un clic</translation>
    </message>
    <message>
        <source>FILE: Download AFP news when choosing the &quot;AFP_News_XX&quot; file</source>
        <translation>FILE: scarica le notizie AFP scegliendo il file &quot;AFP_News_XX&quot;</translation>
    </message>
    <message>
        <source>QUIZ: Equal occurrence of each character</source>
        <translation>QUIZ: frequenza uguale per ogni carattere</translation>
    </message>
    <message>
        <source>QUIZ: Replay last erroneous character</source>
        <translation>QUIZ: ripeti l&apos;ultimo carattere sbagliato</translation>
    </message>
    <message>
        <source>QUIZ: Hide the Kalventor report when playing</source>
        <translation>QUIZ: nascondi il resoconto Kalventor durante la riproduzione</translation>
    </message>
    <message>
        <source>MONITORING: Text control for kids</source>
        <translation>ASCOLTO: controllo del testo per bambini</translation>
    </message>
    <message>
        <source>MONITORING: The Error code (HH) is active</source>
        <translation>ASCOLTO: il codice di errore (HH) è attivo</translation>
    </message>
    <message>
        <source>MONITORING: Unlimited dash duration if CTRL or single key</source>
        <translation>ASCOLTO: durata della linea illimitata con CTRL o tasto singolo</translation>
    </message>
    <message>
        <source>MONITORING: Special characters displayed as ANSI characters</source>
        <translation>ASCOLTO: caratteri speciali mostrati come caratteri ANSI</translation>
    </message>
    <message>
        <source>MONITORING: Special characters displayed as text</source>
        <translation>ASCOLTO: caratteri speciali mostrati come testo</translation>
    </message>
    <message>
        <source>MONITORING: Local characters displayed as text</source>
        <translation>ASCOLTO: caratteri locali mostrati come testo</translation>
    </message>
    <message>
        <source>MONITORING: Click filtering (wrt sound card)</source>
        <translation>ASCOLTO: filtro dei clic (secondo la scheda audio)</translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation>&amp;Porta</translation>
    </message>
    <message>
        <source>&amp;Sound card</source>
        <translation>&amp;Scheda audio</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Svago</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Schematics</source>
        <translation>Schemi</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Check for a new release when opening KALVENTOR</source>
        <translation>Cerca una nuova versione all&apos;apertura di KALVENTOR</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Next lesson page</source>
        <translation>Pagina di lezioni successiva</translation>
    </message>
    <message>
        <source>Previous lesson page</source>
        <translation>Pagina di lezioni precedente</translation>
    </message>
    <message>
        <source>&amp;Letters</source>
        <translation>&amp;Lettere</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>&amp;Cifre</translation>
    </message>
    <message>
        <source>&amp;Stops</source>
        <translation>&amp;Punteggiatura</translation>
    </message>
    <message>
        <source>L&amp;ocal</source>
        <translation>L&amp;ocali</translation>
    </message>
    <message>
        <source>L&amp;etters + Figures</source>
        <translation>L&amp;ettere + Cifre</translation>
    </message>
    <message>
        <source>&amp;Chosen characters</source>
        <translation>Caratteri &amp;scelti</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Tutti</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Vocabolario</translation>
    </message>
    <message>
        <source>&amp;2-character length</source>
        <translation>Lunghezza &amp;2 caratteri</translation>
    </message>
    <message>
        <source>&amp;3-character length</source>
        <translation>Lunghezza &amp;3 caratteri</translation>
    </message>
    <message>
        <source>&amp;4-character length</source>
        <translation>Lunghezza &amp;4 caratteri</translation>
    </message>
    <message>
        <source>&amp;5-character length</source>
        <translation>Lunghezza &amp;5 caratteri</translation>
    </message>
    <message>
        <source>&amp;6-character length</source>
        <translation>Lunghezza &amp;6 caratteri</translation>
    </message>
    <message>
        <source>&amp;7-character length</source>
        <translation>Lunghezza &amp;7 caratteri</translation>
    </message>
    <message>
        <source>&amp;8-character length</source>
        <translation>Lunghezza &amp;8 caratteri</translation>
    </message>
    <message>
        <source>&amp;Random length (2 to 8)</source>
        <translation>Lunghezza &amp;casuale (da 2 a 8)</translation>
    </message>
    <message>
        <source>&amp;3/1 normal</source>
        <translation>&amp;3/1 normale</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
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
        <translation>DELIMITATORI DEL TESTO MASCHERATO</translation>
    </message>
    <message>
        <source>&lt;=  Input starting character</source>
        <translation>&lt;=  Inserire il carattere di inizio</translation>
    </message>
    <message>
        <source>&lt;=  Input ending character</source>
        <translation>&lt;=  Inserire il carattere di fine</translation>
    </message>
    <message>
        <source>Texts will be ignored between those two characters</source>
        <translation>Il testo tra questi due caratteri sarà ignorato</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do not show this warning anymore</source>
        <translation>Non mostrare più questo avviso</translation>
    </message>
</context>
<context>
    <name>MessagePanel</name>
    <message>
        <source>   LOCAL MESSAGES</source>
        <translation>   MESSAGGI LOCALI</translation>
    </message>
    <message>
        <source>Click to send this message</source>
        <translation>Fare clic per inviare questo messaggio</translation>
    </message>
</context>
<context>
    <name>MonitorInfoWindow</name>
    <message>
        <source>MONITORING</source>
        <translation>MONITORAGGIO</translation>
    </message>
    <message>
        <source>Choose keyer port with menu Port</source>
        <translation>Scegliere la porta del tasto con il menu Porta</translation>
    </message>
    <message>
        <source>If MOUSE, mouse pointer on the keyer icon down-left</source>
        <translation>Se MOUSE, puntatore del mouse sull&apos;icona del tasto in basso a sinistra</translation>
    </message>
    <message>
        <source>If CTRL, click in the text box first: the CTRL key works while it has the focus</source>
        <translation>Se CTRL, fare prima clic nella casella di testo: il tasto CTRL funziona finché essa ha il focus</translation>
    </message>
    <message>
        <source>If COM, click the &quot;ptt&quot; button so that DTR/RTS supply +12 V where your key needs it</source>
        <translation>Se COM, premere il pulsante &quot;ptt&quot; perché DTR/RTS forniscano +12 V dove il tasto ne ha bisogno</translation>
    </message>
    <message>
        <source>Adjust speed by comparing your dot and the E dot from keyboard</source>
        <translation>Regolare la velocità confrontando il proprio punto con il punto della E digitata</translation>
    </message>
    <message>
        <source>&quot;?&quot; is a dot that is too long or a dash that is too short, &quot;!&quot; a dash that is too long</source>
        <translation>&quot;?&quot; è un punto troppo lungo o una linea troppo corta, &quot;!&quot; una linea troppo lunga</translation>
    </message>
    <message>
        <source>More help</source>
        <translation>Altro aiuto</translation>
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
        <translation>Decodifica audio</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>SINISTRA</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <translation>DESTRA</translation>
    </message>
    <message>
        <source>Decoder threshold</source>
        <translation>Soglia</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Audio Filter</source>
        <translation>Filtro audio</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Single key</source>
        <translation>Tasto singolo</translation>
    </message>
    <message>
        <source>Dual key normal</source>
        <translation>Doppio normale</translation>
    </message>
    <message>
        <source>Dual key reverse</source>
        <translation>Doppio inverso</translation>
    </message>
    <message>
        <source>KEYER port</source>
        <translation>Porta del TASTO</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>KEY</source>
        <translation>TASTO</translation>
    </message>
    <message>
        <source>UpperCase</source>
        <translation>Maiuscole</translation>
    </message>
    <message>
        <source>Clear monitoring</source>
        <translation>Cancella l&apos;ascolto</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>DTR/RTS supply</source>
        <translation>Alimentazione DTR/RTS</translation>
    </message>
    <message>
        <source>Keying hints</source>
        <translation>Consigli di manipolazione</translation>
    </message>
    <message>
        <source>for kids</source>
        <translation>per i bambini</translation>
    </message>
</context>
<context>
    <name>PortDiscovery</name>
    <message>
        <source>%1 is not a terminal device</source>
        <translation>%1 non è un dispositivo terminale</translation>
    </message>
    <message>
        <source>%1 is the system console</source>
        <translation>%1 è la console di sistema</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>QuizPanel</name>
    <message>
        <source>Listen and type your answer</source>
        <translation>Ascolta e scrivi la risposta</translation>
    </message>
    <message>
        <source>The current lesson is : </source>
        <translation>La lezione attuale è : </translation>
    </message>
    <message>
        <source>Click on white box above to choose lesson or use Menu Options/Random characters</source>
        <translation>Fare clic sulla casella bianca qui sopra per scegliere la lezione o usare il menu Opzioni/Caratteri casuali</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>SUONA</translation>
    </message>
    <message>
        <source>Menu Options/Miscellaneous/QUIZ: to set the delay to play the first character</source>
        <translation>Menu Opzioni/Varie/QUIZ: per impostare l&apos;attesa prima del primo carattere</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>to Stop Quiz</source>
        <translation>per fermare il Quiz</translation>
    </message>
    <message>
        <source>&amp;Mark</source>
        <translation>&amp;Segna</translation>
    </message>
    <message>
        <source>Shorten delay</source>
        <translation>Accorcia l&apos;attesa</translation>
    </message>
    <message>
        <source>Shorten delay when answer is given</source>
        <translation>Accorcia l&apos;attesa quando si dà la risposta</translation>
    </message>
    <message>
        <source>Variable speed</source>
        <translation>Velocità variabile</translation>
    </message>
    <message>
        <source>Variable delay</source>
        <translation>Attesa variabile</translation>
    </message>
    <message>
        <source>Kalventor report</source>
        <translation>Resoconto Kalventor</translation>
    </message>
    <message>
        <source>Click the image to hide it or to show it</source>
        <translation>Fare clic sull&apos;immagine per nasconderla o mostrarla</translation>
    </message>
    <message>
        <source>Proficiency Score
(Click to hide)</source>
        <translation>Punteggio di padronanza
(clic per nascondere)</translation>
    </message>
    <message>
        <source>These characters need more review:</source>
        <translation>Questi caratteri vanno ripassati:</translation>
    </message>
    <message>
        <source>Clear report</source>
        <translation>Cancella il resoconto</translation>
    </message>
    <message>
        <source>Detailed report</source>
        <translation>Resoconto dettagliato</translation>
    </message>
</context>
<context>
    <name>QuizReportWindow</name>
    <message>
        <source>QUIZ - Report</source>
        <translation>QUIZ - Resoconto</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>RandomPanel</name>
    <message>
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>Number of characters</source>
        <translation>Numero di caratteri</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Suona</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Clear MemoRandom</source>
        <translation>Cancella MemoRandom</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Show entry sheet</source>
        <translation>Mostra il foglio di inserimento</translation>
    </message>
    <message>
        <source>Add noise. Click right to set level</source>
        <translation>Aggiunge rumore. Clic destro per regolare il livello</translation>
    </message>
    <message>
        <source>Add QSB. Click right to set level</source>
        <translation>Aggiunge QSB. Clic destro per regolare il livello</translation>
    </message>
    <message>
        <source>Add frequency drift. Click right to set level</source>
        <translation>Aggiunge deriva di frequenza. Clic destro per regolare il livello</translation>
    </message>
</context>
<context>
    <name>RecordingPanel</name>
    <message>
        <source>RECORDING AS WAVE FILE</source>
        <translation>REGISTRAZIONE COME FILE WAVE</translation>
    </message>
    <message>
        <source>The Wave File Size will be about</source>
        <translation>Il file Wave occuperà circa</translation>
    </message>
    <message>
        <source>Do you want to record anyway ?</source>
        <translation>Vuoi registrare comunque ?</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Mono 8 bits</source>
        <translation>Mono 8 bit</translation>
    </message>
    <message>
        <source>Mono 16 bits</source>
        <translation>Mono 16 bit</translation>
    </message>
    <message>
        <source>Stereo 8 bits</source>
        <translation>Stereo 8 bit</translation>
    </message>
    <message>
        <source>Stereo 16 bits</source>
        <translation>Stereo 16 bit</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>Frequenza di campionamento</translation>
    </message>
    <message>
        <source>Also write an MP3 file beside the WAV file</source>
        <translation>Scrivi anche un file MP3 accanto al file WAV</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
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
        <translation>Continua alla pagina seguente</translation>
    </message>
    <message>
        <source>LETTERS</source>
        <translation>LETTERE</translation>
    </message>
    <message>
        <source>=======</source>
        <comment>under LETTERS</comment>
        <translation>=======</translation>
    </message>
    <message>
        <source>FIGURES</source>
        <translation>CIFRE</translation>
    </message>
    <message>
        <source>=======</source>
        <comment>under FIGURES</comment>
        <translation>=====</translation>
    </message>
    <message>
        <source>STOPS</source>
        <translation>PUNTEGGIATURA</translation>
    </message>
    <message>
        <source>=====</source>
        <comment>under STOPS</comment>
        <translation>=============</translation>
    </message>
    <message>
        <source>(End of message)</source>
        <translation>(Fine del messaggio)</translation>
    </message>
    <message>
        <source>SPECIALS CHARACTERS</source>
        <translation>CARATTERI SPECIALI</translation>
    </message>
    <message>
        <source>==================</source>
        <comment>under SPECIALS CHARACTERS</comment>
        <translation>==================</translation>
    </message>
    <message>
        <source>(Transmit &quot;(&quot;)</source>
        <translation>(Trasmettete &quot;(&quot;)</translation>
    </message>
    <message>
        <source>(Wait &quot;&amp;&quot;)</source>
        <translation>(Attendete &quot;&amp;&quot;)</translation>
    </message>
    <message>
        <source>(Error &quot;&lt;&quot;)</source>
        <translation>(Errore &quot;&lt;&quot;)</translation>
    </message>
    <message>
        <source>(End of work &quot;&gt;&quot;)</source>
        <translation>(Fine del lavoro &quot;&gt;&quot;)</translation>
    </message>
    <message>
        <source>(Understood  )</source>
        <translation>(Capito  )</translation>
    </message>
    <message>
        <source>LOCAL CHARACTERS</source>
        <translation>CARATTERI LOCALI</translation>
    </message>
    <message>
        <source>================</source>
        <comment>under LOCAL CHARACTERS</comment>
        <translation>================</translation>
    </message>
    <message>
        <source>see Tools/Local characters</source>
        <translation>vedi Strumenti/Caratteri locali</translation>
    </message>
    <message>
        <source>SHORTCUTS</source>
        <translation>SCORCIATOIE</translation>
    </message>
    <message>
        <source>=========</source>
        <comment>under SHORTCUTS</comment>
        <translation>===========</translation>
    </message>
    <message>
        <source>see Tools/Shortcuts</source>
        <translation>vedi Strumenti/Scorciatoie</translation>
    </message>
    <message>
        <source>to Send location or station name</source>
        <comment>QRA</comment>
        <translation>Indicare il nome o la località della stazione</translation>
    </message>
    <message>
        <source>to Send Distance between stations</source>
        <comment>QRB</comment>
        <translation>Indicare la distanza tra le stazioni</translation>
    </message>
    <message>
        <source>to send Frequency value</source>
        <comment>QRG</comment>
        <translation>Indicare la frequenza</translation>
    </message>
    <message>
        <source>to Inform that Frequency Drift occurs</source>
        <comment>QRH</comment>
        <translation>Segnalare una deriva di frequenza</translation>
    </message>
    <message>
        <source>to Send Signal tonality</source>
        <comment>QRI</comment>
        <translation>Indicare la tonalità del segnale</translation>
    </message>
    <message>
        <source>to Send Signal Intelligibility value</source>
        <comment>QRK</comment>
        <translation>Indicare la comprensibilità del segnale</translation>
    </message>
    <message>
        <source>to be Busy</source>
        <comment>QRL</comment>
        <translation>Essere occupato</translation>
    </message>
    <message>
        <source>to be Interfered</source>
        <comment>QRM</comment>
        <translation>Essere disturbato</translation>
    </message>
    <message>
        <source>to be Troubled with Static</source>
        <comment>QRN</comment>
        <translation>Essere disturbato da scariche atmosferiche</translation>
    </message>
    <message>
        <source>to Increase power</source>
        <comment>QRO</comment>
        <translation>Aumentare la potenza</translation>
    </message>
    <message>
        <source>to Decrease power</source>
        <comment>QRP</comment>
        <translation>Diminuire la potenza</translation>
    </message>
    <message>
        <source>to Send faster</source>
        <comment>QRQ</comment>
        <translation>Trasmettere più velocemente</translation>
    </message>
    <message>
        <source>to Send more slowly</source>
        <comment>QRS</comment>
        <translation>Trasmettere più lentamente</translation>
    </message>
    <message>
        <source>to Stop sending</source>
        <comment>QRT</comment>
        <translation>Cessare la trasmissione</translation>
    </message>
    <message>
        <source>to Inform if anything is to be sent</source>
        <comment>QRU</comment>
        <translation>Dire se c&apos;è qualcosa da trasmettere</translation>
    </message>
    <message>
        <source>to be Ready</source>
        <comment>QRV</comment>
        <translation>Essere pronto</translation>
    </message>
    <message>
        <source>to Call later</source>
        <comment>QRX</comment>
        <translation>Richiamare più tardi</translation>
    </message>
    <message>
        <source>to Send Station Call</source>
        <comment>QRZ</comment>
        <translation>Indicare il nominativo della stazione chiamante</translation>
    </message>
    <message>
        <source>to Send Signal Strength value</source>
        <comment>QSA</comment>
        <translation>Indicare la forza del segnale</translation>
    </message>
    <message>
        <source>to Inform that Fading occurs</source>
        <comment>QSB</comment>
        <translation>Segnalare evanescenza (fading)</translation>
    </message>
    <message>
        <source>to Inform of bad Keying</source>
        <comment>QSD</comment>
        <translation>Segnalare una manipolazione difettosa</translation>
    </message>
    <message>
        <source>to Listen between signals</source>
        <comment>QSK</comment>
        <translation>Ascoltare tra i segnali</translation>
    </message>
    <message>
        <source>to Acknowledge</source>
        <comment>QSL</comment>
        <translation>Confermare la ricezione</translation>
    </message>
    <message>
        <source>to Communicate on the air</source>
        <comment>QSO</comment>
        <translation>Comunicare via radio</translation>
    </message>
    <message>
        <source>to Relay the communication</source>
        <comment>QSP</comment>
        <translation>Ritrasmettere la comunicazione</translation>
    </message>
    <message>
        <source>to Transmit on the same frequency</source>
        <comment>QSU</comment>
        <translation>Trasmettere sulla stessa frequenza</translation>
    </message>
    <message>
        <source>to Send a series of letter V</source>
        <comment>QSV</comment>
        <translation>Trasmettere una serie di V</translation>
    </message>
    <message>
        <source>to Transmit on an other frequency</source>
        <comment>QSY</comment>
        <translation>Trasmettere su un&apos;altra frequenza</translation>
    </message>
    <message>
        <source>to Send Geographical position</source>
        <comment>QTH</comment>
        <translation>Indicare la posizione geografica</translation>
    </message>
    <message>
        <source>to Send Time</source>
        <comment>QTR</comment>
        <translation>Indicare l&apos;ora</translation>
    </message>
    <message>
        <source>about</source>
        <comment>ABT</comment>
        <translation>circa</translation>
    </message>
    <message>
        <source>antenna</source>
        <comment>ANT</comment>
        <translation>antenna</translation>
    </message>
    <message>
        <source>QSL bureau</source>
        <comment>BURO</comment>
        <translation>ufficio QSL</translation>
    </message>
    <message>
        <source>confirm</source>
        <comment>CFM</comment>
        <translation>confermare</translation>
    </message>
    <message>
        <source>cloudy</source>
        <comment>CLDY</comment>
        <translation>nuvoloso</translation>
    </message>
    <message>
        <source>clear</source>
        <comment>CLR</comment>
        <translation>sereno</translation>
    </message>
    <message>
        <source>seek you, call</source>
        <comment>CQ</comment>
        <translation>chiamata generale</translation>
    </message>
    <message>
        <source>see you later</source>
        <comment>CUL</comment>
        <translation>a più tardi</translation>
    </message>
    <message>
        <source>dear</source>
        <comment>DR</comment>
        <translation>caro</translation>
    </message>
    <message>
        <source>long distance</source>
        <comment>DX</comment>
        <translation>lunga distanza</translation>
    </message>
    <message>
        <source>fine business</source>
        <comment>FB</comment>
        <translation>molto bene</translation>
    </message>
    <message>
        <source>for</source>
        <comment>FER</comment>
        <translation>per</translation>
    </message>
    <message>
        <source>good afternoon</source>
        <comment>GA</comment>
        <translation>buon pomeriggio</translation>
    </message>
    <message>
        <source>good bye</source>
        <comment>GB</comment>
        <translation>arrivederci</translation>
    </message>
    <message>
        <source>good day or good</source>
        <comment>GD</comment>
        <translation>buongiorno o buono</translation>
    </message>
    <message>
        <source>good evening</source>
        <comment>GE</comment>
        <translation>buonasera</translation>
    </message>
    <message>
        <source>good luck</source>
        <comment>GL</comment>
        <translation>buona fortuna</translation>
    </message>
    <message>
        <source>good morning</source>
        <comment>GM</comment>
        <translation>buongiorno (mattino)</translation>
    </message>
    <message>
        <source>good night</source>
        <comment>GN</comment>
        <translation>buonanotte</translation>
    </message>
    <message>
        <source>ground plane</source>
        <comment>GP</comment>
        <translation>antenna ground plane</translation>
    </message>
    <message>
        <source>hope</source>
        <comment>HPE</comment>
        <translation>spero</translation>
    </message>
    <message>
        <source>hope see you again</source>
        <comment>HPECUAGN</comment>
        <translation>spero di risentirci</translation>
    </message>
    <message>
        <source>hope see you later</source>
        <comment>HPECUL</comment>
        <translation>spero a più tardi</translation>
    </message>
    <message>
        <source>how</source>
        <comment>HW</comment>
        <translation>come</translation>
    </message>
    <message>
        <source>long wire</source>
        <comment>LW</comment>
        <translation>filo lungo</translation>
    </message>
    <message>
        <source>many</source>
        <comment>MNI</comment>
        <translation>molti</translation>
    </message>
    <message>
        <source>near or serial number</source>
        <comment>NR</comment>
        <translation>vicino o numero progressivo</translation>
    </message>
    <message>
        <source>old man</source>
        <comment>OM</comment>
        <translation>amico radioamatore</translation>
    </message>
    <message>
        <source>please</source>
        <comment>PSE</comment>
        <translation>per favore</translation>
    </message>
    <message>
        <source>power</source>
        <comment>PWR</comment>
        <translation>potenza</translation>
    </message>
    <message>
        <source>roger, OK</source>
        <comment>R</comment>
        <translation>ricevuto, OK</translation>
    </message>
    <message>
        <source>running</source>
        <comment>RIG</comment>
        <translation>apparato</translation>
    </message>
    <message>
        <source>repeat</source>
        <comment>RPT</comment>
        <translation>ripetere</translation>
    </message>
    <message>
        <source>repeat all after</source>
        <comment>RPT AA</comment>
        <translation>ripetere tutto dopo</translation>
    </message>
    <message>
        <source>repeat all before</source>
        <comment>RPT AB</comment>
        <translation>ripetere tutto prima</translation>
    </message>
    <message>
        <source>report</source>
        <comment>RPRT</comment>
        <translation>rapporto</translation>
    </message>
    <message>
        <source>signal report</source>
        <comment>RST</comment>
        <translation>rapporto del segnale</translation>
    </message>
    <message>
        <source>receiver</source>
        <comment>RX</comment>
        <translation>ricevitore</translation>
    </message>
    <message>
        <source>station</source>
        <comment>STN</comment>
        <translation>stazione</translation>
    </message>
    <message>
        <source>temperature</source>
        <comment>TEMP</comment>
        <translation>temperatura</translation>
    </message>
    <message>
        <source>thanks</source>
        <comment>TKS</comment>
        <translation>grazie</translation>
    </message>
    <message>
        <source>thank you</source>
        <comment>TU</comment>
        <translation>grazie a te</translation>
    </message>
    <message>
        <source>transmitter</source>
        <comment>TX</comment>
        <translation>trasmettitore</translation>
    </message>
    <message>
        <source>your</source>
        <comment>UR</comment>
        <translation>tuo</translation>
    </message>
    <message>
        <source>very</source>
        <comment>VY</comment>
        <translation>molto</translation>
    </message>
    <message>
        <source>weather</source>
        <comment>WX</comment>
        <translation>tempo (meteo)</translation>
    </message>
    <message>
        <source>ex-young lady, wife</source>
        <comment>XYL</comment>
        <translation>moglie</translation>
    </message>
    <message>
        <source>young lady</source>
        <comment>YL</comment>
        <translation>signorina</translation>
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
        <translation>beaucoup (molto)</translation>
    </message>
    <message>
        <source>bonjour (good morning)</source>
        <comment>BJR</comment>
        <translation>bonjour (buongiorno)</translation>
    </message>
    <message>
        <source>bonsoir (good evening)</source>
        <comment>BSR</comment>
        <translation>bonsoir (buonasera)</translation>
    </message>
    <message>
        <source>département (DDFM department)</source>
        <comment>DPT</comment>
        <translation>département (dipartimento)</translation>
    </message>
    <message>
        <source>merci (thank you)</source>
        <comment>MCI</comment>
        <translation>merci (grazie)</translation>
    </message>
    <message>
        <source>pour (for)</source>
        <comment>PR</comment>
        <translation>pour (per)</translation>
    </message>
    <message>
        <source>s&apos;il vous plait (please)</source>
        <comment>SVP</comment>
        <translation>s&apos;il vous plait (per favore)</translation>
    </message>
    <message>
        <source>ABBREVIATIONS</source>
        <translation>ABBREVIAZIONI</translation>
    </message>
    <message>
        <source>=============</source>
        <comment>under ABBREVIATIONS</comment>
        <translation>=============</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>----------</source>
        <comment>under English</comment>
        <translation>-------</translation>
    </message>
    <message>
        <source>French (English)</source>
        <translation>Francese (Italiano)</translation>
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
        <translation>GESTIONE DELLE SCORCIATOIE</translation>
    </message>
    <message>
        <source>Input a printable character</source>
        <translation>Inserire un carattere stampabile</translation>
    </message>
    <message>
        <source>Input the associated text (max 36)</source>
        <translation>Inserire il testo associato (max 36)</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Standard &amp; local characters cannot be shortcuts</source>
        <translation>I caratteri standard e locali non possono essere scorciatoie</translation>
    </message>
</context>
<context>
    <name>SoundCardPanel</name>
    <message>
        <source>CHOOSE THE SOUND CARD</source>
        <translation>SCEGLI LA SCHEDA AUDIO</translation>
    </message>
    <message>
        <source>Let Windows choose the Sound card</source>
        <translation>Lascia scegliere la scheda audio al sistema</translation>
    </message>
    <message>
        <source>I choose my Sound card</source>
        <translation>Scelgo io la scheda audio</translation>
    </message>
    <message>
        <source>Record inputs</source>
        <translation>Ingressi di registrazione</translation>
    </message>
    <message>
        <source>Playback outputs</source>
        <translation>Uscite di riproduzione</translation>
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
        <translation>Numero di spazi tra i caratteri (uno spazio = 3 punti)</translation>
    </message>
    <message>
        <source>Number of spaces between words (one space= 7 dots)</source>
        <translation>Numero di spazi tra le parole (uno spazio = 7 punti)</translation>
    </message>
    <message>
        <source>Fine adjustment (0..6 dots)</source>
        <translation>Regolazione fine (0..6 punti)</translation>
    </message>
    <message>
        <source>Leading spaces before playing the character for synchronized keying</source>
        <translation>Spazi prima di suonare il carattere per una manipolazione sincronizzata</translation>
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
        <translation>Quadrillo, il Mahjong per il codice Morse</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Restart this game</source>
        <translation>Ricomincia questa partita</translation>
    </message>
    <message>
        <source>Solve this game</source>
        <translation>Risolvi questa partita</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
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
        <translation>File di testo (*.txt)</translation>
    </message>
</context>
<context>
    <name>kalventor::audio::DriftPictureWindow</name>
    <message>
        <source>dF Hz / character</source>
        <translation>dF Hz / carattere</translation>
    </message>
</context>
<context>
    <name>kalventor::audio::FadingWindow</name>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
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
        <translation>Tono armonico</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prova</translation>
    </message>
</context>
<context>
    <name>kalventor::monitor::KeyerLinesBox</name>
    <message>
        <source>KEYER COM</source>
        <translation>TASTO COM</translation>
    </message>
    <message>
        <source>DOT</source>
        <translation>PUNTO</translation>
    </message>
    <message>
        <source>DASH / Straight key</source>
        <translation>LINEA / Tasto verticale</translation>
    </message>
    <message>
        <source>POWER (on button)</source>
        <translation>ALIM. (tasto on)</translation>
    </message>
    <message>
        <source>DTR/RTS supply</source>
        <translation>Alimentazione DTR/RTS</translation>
    </message>
</context>
<context>
    <name>kalventor::shell::HelpViewer</name>
    <message>
        <source>The help file %1 is missing. It was looked for in: %2. Reinstall Kalventor to get it back.</source>
        <translation>Il file della guida %1 manca. È stato cercato in: %2. Reinstallare Kalventor per riaverlo.</translation>
    </message>
    <message>
        <source>The help file %1 cannot be read.</source>
        <translation>Il file della guida %1 non può essere letto.</translation>
    </message>
</context>
<context>
    <name>kalventor::shell::HelpWindow</name>
    <message>
        <source>Kalventor help</source>
        <translation>Guida di Kalventor</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
</context>
<context>
    <name>kalventor::shell::InfoWindow</name>
    <message>
        <source>Internet failure !</source>
        <translation>Fallimento Internet !</translation>
    </message>
</context>
<context>
    <name>kalventor::shell::MainWindow</name>
    <message>
        <source>%1 - THE  MORSE  CODE  TEACHER  &amp;  TRAINER</source>
        <comment>the window caption; %1 is the program&apos;s name and release</comment>
        <translation>%1 - VI INSEGNA IL CODICE MORSE E VI ALLENA</translation>
    </message>
</context>
<context>
    <name>kalventor::shell::SchematicsWindow</name>
    <message>
        <source>Schematics</source>
        <translation>Schemi</translation>
    </message>
</context>
<context>
    <name>kalventor::shell::VolumeControl</name>
    <message>
        <source>No volume control was found. Install pavucontrol (PulseAudio Volume Control) to set the volume from here.</source>
        <translation>Nessun controllo del volume trovato. Installare pavucontrol (PulseAudio Volume Control) per regolare il volume da qui.</translation>
    </message>
    <message>
        <source>The volume control %1 could not be started.</source>
        <translation>Impossibile avviare il controllo del volume %1.</translation>
    </message>
</context>
<context>
    <name>kalventor::sources::BeaconWindow</name>
    <message>
        <source>1000 characters max</source>
        <translation>1000 caratteri al massimo</translation>
    </message>
    <message>
        <source>Pathname or filename error</source>
        <translation>Errore nel percorso o nel nome del file</translation>
    </message>
</context>
<context>
    <name>kalventor::training::LessonChoicePanel</name>
    <message>
        <source>The current set of lessons is: KOCH</source>
        <translation>L&apos;insieme di lezioni attuale è: KOCH</translation>
    </message>
    <message>
        <source>The current set of lessons is: LOCAL</source>
        <translation>L&apos;insieme di lezioni attuale è: LOCAL</translation>
    </message>
</context>
<context>
    <name>kalventor::training::tiles::TileGameWindow</name>
    <message>
        <source>Number of games played = %1</source>
        <translation>Numero di partite giocate = %1</translation>
    </message>
    <message>
        <source>Number of games won = %1</source>
        <translation>Numero di partite vinte = %1</translation>
    </message>
    <message>
        <source>Success rate = %1%</source>
        <translation>Percentuale di successo = %1%</translation>
    </message>
    <message>
        <source>Bravo!</source>
        <translation>Bravo!</translation>
    </message>
    <message>
        <source>No more tiles to clear!</source>
        <translation>Nessuna tessera da togliere!</translation>
    </message>
</context>
<context>
    <name>kalventor::transmit::PortPanel</name>
    <message>
        <source>PORTS</source>
        <translation>PORTE</translation>
    </message>
    <message>
        <source>TX &amp;Delay</source>
        <translation>&amp;Ritardo TX</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>NESSUNA</translation>
    </message>
    <message>
        <source>Enter a 4-digit hex value</source>
        <translation>Inserire un valore esadecimale di 4 cifre</translation>
    </message>
    <message>
        <source>Neg. logic</source>
        <translation>Logica neg.</translation>
    </message>
    <message>
        <source>Other...</source>
        <translation>Altra...</translation>
    </message>
</context>
</TS>
