<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>BeaconWindow</name>
    <message>
        <source>BEACON</source>
        <translation>BAKE</translation>
    </message>
    <message>
        <source>Period (minutes)</source>
        <translation>Intervall (Minuten)</translation>
    </message>
    <message>
        <source>Check to start the beacon</source>
        <translation>Ankreuzen, um die Bake zu starten</translation>
    </message>
    <message>
        <source>TX command only when sending the beacon</source>
        <translation>Sendersteuerung nur beim Senden der Bake</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Kopf</translation>
    </message>
    <message>
        <source>Check to play the current time (= QTR hh:mm)</source>
        <translation>Ankreuzen, um die aktuelle Uhrzeit zu geben (= QTR hh:mm)</translation>
    </message>
    <message>
        <source>Check boxes below to add preset messages</source>
        <translation>Kästchen unten ankreuzen, um gespeicherte Nachrichten anzufügen</translation>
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
        <translation>Textdatei zum Abspielen (leeren, wenn keine)</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>End of Message</source>
        <translation>Nachrichtenende</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>TEST</translation>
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
        <translation>Kleiner</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Größer</translation>
    </message>
    <message>
        <source>Line up</source>
        <translation>Zeile hoch</translation>
    </message>
    <message>
        <source>Line down</source>
        <translation>Zeile runter</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>Seite hoch</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>Seite runter</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
</context>
<context>
    <name>EntrySheetWindow</name>
    <message>
        <source>Entry sheet</source>
        <translation>Eingabeblatt</translation>
    </message>
</context>
<context>
    <name>FilePanel</name>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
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
        <translation>Rauschen hinzufügen. Rechtsklick stellt den Pegel ein</translation>
    </message>
    <message>
        <source>Add QSB. Click right to set level</source>
        <translation>QSB hinzufügen. Rechtsklick stellt den Pegel ein</translation>
    </message>
    <message>
        <source>Add frequency drift. Click right to set level</source>
        <translation>Frequenzdrift hinzufügen. Rechtsklick stellt den Pegel ein</translation>
    </message>
</context>
<context>
    <name>FilterWindow</name>
    <message>
        <source>AUDIO FILTER SETTING</source>
        <translation>EINSTELLUNG DES AUDIOFILTERS</translation>
    </message>
    <message>
        <source>Center Frequency</source>
        <translation>Mittenfrequenz</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Bandbreite</translation>
    </message>
    <message>
        <source>Check to activate the filter</source>
        <translation>Ankreuzen, um den Filter einzuschalten</translation>
    </message>
    <message>
        <source>Note that the filtering is applied only on the active audio channel.</source>
        <translation>Der Filter wirkt nur auf den aktiven Audiokanal.</translation>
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
        <translation>Weitere kostenlose Programme gibt es auf meiner Webseite.</translation>
    </message>
    <message>
        <source>Check if I am up to date</source>
        <translation>Prüfen, ob ich aktuell bin</translation>
    </message>
    <message>
        <source>Look for a new release when opening KALVENTOR.</source>
        <translation>Beim Start von KALVENTOR nach einer neuen Version suchen.</translation>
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
        <translation>Ausbilder-Beschränkungen</translation>
    </message>
    <message>
        <source>Masked file</source>
        <translation>Datei verborgen</translation>
    </message>
    <message>
        <source>Masked random</source>
        <translation>Zufallstext verborgen</translation>
    </message>
    <message>
        <source>Fixed speed</source>
        <translation>Feste Geschwindigkeit</translation>
    </message>
    <message>
        <source>Fixed note</source>
        <translation>Feste Tonhöhe</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <source>Please create a password to accept limitations</source>
        <translation>Bitte ein Passwort anlegen, um die Einschränkungen zu übernehmen</translation>
    </message>
    <message>
        <source>Check to inhibit Instructor mode (password required)</source>
        <translation>Ankreuzen, um den Ausbildermodus aufzuheben (Passwort erforderlich)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>LessonChoicePanel</name>
    <message>
        <source>Input 55 characters maximum or choose a lesson</source>
        <translation>Höchstens 55 Zeichen eingeben oder eine Lektion wählen</translation>
    </message>
    <message>
        <source>The current set of lessons is: LOCAL</source>
        <translation>Der aktuelle Lektionssatz ist: LOCAL</translation>
    </message>
    <message>
        <source>Double-click to enter the lesson. Right click to create or to modify the selected lesson</source>
        <translation>Doppelklick übernimmt die Lektion. Rechtsklick legt die gewählte Lektion an oder ändert sie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Set lessons</source>
        <translation>Lektionen einstellen</translation>
    </message>
    <message>
        <source>Non-Morse characters will not be played</source>
        <translation>Zeichen ohne Morsecode werden nicht gespielt</translation>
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
        <translation>Doppelklick übernimmt die Lektion. Rechtsklick legt die gewählte Lektion an oder ändert sie</translation>
    </message>
    <message>
        <source>Alternatively, to change the set of lessons, use menu Tools/Lesson settings</source>
        <translation>Den Lektionssatz kann man auch im Menü Werkzeuge/Lektionseinstellungen wechseln</translation>
    </message>
    <message>
        <source>More help</source>
        <translation>Mehr Hilfe</translation>
    </message>
</context>
<context>
    <name>LessonSettingsPanel</name>
    <message>
        <source>LESSON SETTINGS</source>
        <translation>LEKTIONSEINSTELLUNGEN</translation>
    </message>
    <message>
        <source>MY LOCAL LESSONS</source>
        <translation>MEINE EIGENEN LEKTIONEN</translation>
    </message>
    <message>
        <source>&lt;= Choose a lesson number (1..60)</source>
        <translation>&lt;= Eine Lektionsnummer wählen (1..60)</translation>
    </message>
    <message>
        <source>Input 55 characters maximum and enter</source>
        <translation>Höchstens 55 Zeichen eingeben und Enter drücken</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>After lesson number&apos;s text is entered and you exit this box, you can then use this lesson in the Quiz or Random portion</source>
        <translation>Ist der Text der Lektion eingegeben und dieses Feld verlassen, kann die Lektion im Quiz oder bei den Zufallszeichen benutzt werden</translation>
    </message>
    <message>
        <source>Choose local lessons</source>
        <translation>Eigene Lektionen wählen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Verlassen</translation>
    </message>
    <message>
        <source>LESSONS according to the KOCH method</source>
        <translation>LEKTIONEN nach der KOCH-Methode</translation>
    </message>
    <message>
        <source>Enter characters in order of learning</source>
        <translation>Zeichen in der Lernreihenfolge eingeben</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Note: [BT] is character = ; [AR] is character + ; [SK] is character &gt; ; [error] is character &lt;</source>
        <translation>Hinweis: [BT] ist das Zeichen = ; [AR] ist das Zeichen + ; [SK] ist das Zeichen &gt; ; [Fehler] ist das Zeichen &lt;</translation>
    </message>
    <message>
        <source>Choose the KOCH method</source>
        <translation>Die KOCH-Methode wählen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>LocalCharacterPanel</name>
    <message>
        <source>LOCAL CHARACTER ENTRY</source>
        <translation>EINGABE EINES EIGENEN ZEICHENS</translation>
    </message>
    <message>
        <source>&lt;= Input a printable character</source>
        <translation>&lt;= Ein druckbares Zeichen eingeben</translation>
    </message>
    <message>
        <source>&lt;= Input the dot/dash code</source>
        <translation>&lt;= Den Punkt/Strich-Code eingeben</translation>
    </message>
    <message>
        <source>&lt;= Comment</source>
        <translation>&lt;= Kommentar</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Anlegen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Verlassen</translation>
    </message>
    <message>
        <source>Standard characters cannot be modified</source>
        <translation>Standardzeichen können nicht geändert werden</translation>
    </message>
</context>
<context>
    <name>LocalizedTexts</name>
    <message>
        <source>Replay &amp;Text</source>
        <translation>&amp;Text wiederholen</translation>
    </message>
    <message>
        <source>Resume &amp;Text</source>
        <translation>&amp;Text fortsetzen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Alternatively, to change the set of lessons, use menu Tools/Lesson settings</source>
        <translation>Den Lektionssatz kann man auch im Menü Werkzeuge/Lektionseinstellungen wechseln</translation>
    </message>
    <message>
        <source>(Equal occurrence)</source>
        <translation>(Gleiche Häufigkeit)</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lektion</translation>
    </message>
    <message>
        <source>local</source>
        <translation>eigene</translation>
    </message>
    <message>
        <source>Word length= </source>
        <translation>Wortlänge= </translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Leading Vs</source>
        <translation>Mit führenden Vs</translation>
    </message>
    <message>
        <source>No leading Vs</source>
        <translation>Ohne führende Vs</translation>
    </message>
    <message>
        <source>Mixed Characters</source>
        <translation>Gemischte Zeichen</translation>
    </message>
    <message>
        <source>Non-mixed characters</source>
        <translation>Nicht gemischte Zeichen</translation>
    </message>
    <message>
        <source>Callsigns</source>
        <translation>Rufzeichen</translation>
    </message>
    <message>
        <source>Spacing between characters</source>
        <translation>Abstand zwischen den Zeichen</translation>
    </message>
    <message>
        <source>Characters remaining </source>
        <translation>Verbleibende Zeichen </translation>
    </message>
    <message>
        <source>To change the font, please set Enlarge to 100%</source>
        <translation>Um die Schrift zu ändern, bitte die Vergrößerung auf 100% stellen</translation>
    </message>
    <message>
        <source>Not enough memory !</source>
        <translation>Nicht genug Speicher !</translation>
    </message>
    <message>
        <source>Can&apos;t open the sound card !</source>
        <translation>Die Soundkarte kann nicht geöffnet werden !</translation>
    </message>
    <message>
        <source>The local characters page is full !</source>
        <translation>Die Seite der eigenen Zeichen ist voll !</translation>
    </message>
    <message>
        <source>No morse characters to play !</source>
        <translation>Keine Morsezeichen zum Spielen !</translation>
    </message>
    <message>
        <source>Stop random before clearing !</source>
        <translation>Erst die Zufallszeichen anhalten, dann löschen !</translation>
    </message>
    <message>
        <source>Nothing to clear !</source>
        <translation>Nichts zu löschen !</translation>
    </message>
    <message>
        <source>Nothing to copy! Please select a text.</source>
        <translation>Nichts zu kopieren! Bitte einen Text markieren.</translation>
    </message>
    <message>
        <source>The Text file must have less than 10000 lines!</source>
        <translation>Die Textdatei muss weniger als 10000 Zeilen haben!</translation>
    </message>
    <message>
        <source>Stop random before recording !</source>
        <translation>Erst die Zufallszeichen anhalten, dann aufnehmen !</translation>
    </message>
    <message>
        <source>Nothing to record !</source>
        <translation>Nichts aufzunehmen !</translation>
    </message>
    <message>
        <source>Stop playing before recording !</source>
        <translation>Erst die Wiedergabe anhalten, dann aufnehmen !</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Dateifehler</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>Die Datei kann nicht geöffnet werden !</translation>
    </message>
    <message>
        <source>WEB or file error</source>
        <translation>WEB- oder Dateifehler</translation>
    </message>
    <message>
        <source>Downloading the news...</source>
        <translation>Die Nachrichten werden heruntergeladen...</translation>
    </message>
    <message>
        <source>Stop playing before changing sound card !</source>
        <translation>Erst die Wiedergabe anhalten, dann die Soundkarte wechseln !</translation>
    </message>
    <message>
        <source>Starting and ending characters must be different !</source>
        <translation>Anfangs- und Endzeichen müssen verschieden sein !</translation>
    </message>
    <message>
        <source>You quit ! Are you sure ?</source>
        <translation>Sie beenden das Programm ! Sind Sie sicher ?</translation>
    </message>
    <message>
        <source>This character has already a built-in Morse code. Do you confirm its creation as local ?</source>
        <translation>Dieses Zeichen hat bereits einen eingebauten Morsecode. Soll es trotzdem als eigenes Zeichen angelegt werden ?</translation>
    </message>
    <message>
        <source>This character has already a built-in Morse code. Do you confirm the creation as shortcut ?</source>
        <translation>Dieses Zeichen hat bereits einen eingebauten Morsecode. Soll es trotzdem als Kürzel angelegt werden ?</translation>
    </message>
    <message>
        <source>Shortcut page is full !</source>
        <translation>Die Seite der Kürzel ist voll !</translation>
    </message>
    <message>
        <source>This code is too long: a character is played with at most %1 dots and dashes.</source>
        <translation>Dieser Code ist zu lang: ein Zeichen wird mit höchstens %1 Punkten und Strichen gespielt.</translation>
    </message>
    <message>
        <source>This local character of kalventor.ini is ignored:
%1
%2</source>
        <translation>Dieses eigene Zeichen aus kalventor.ini wird übergangen:
%1
%2</translation>
    </message>
    <message>
        <source>The line is not &quot; c  code  comment&quot; for a character that is not a letter, a figure or a stop, or the character is already defined.</source>
        <translation>Die Zeile hat nicht die Form &quot; c  Code  Kommentar&quot; für ein Zeichen, das weder Buchstabe noch Ziffer noch Satzzeichen ist, oder das Zeichen ist schon festgelegt.</translation>
    </message>
    <message>
        <source>Its code has more than %1 dots and dashes and could not be played.</source>
        <translation>Sein Code hat mehr als %1 Punkte und Striche und könnte nicht gespielt werden.</translation>
    </message>
    <message>
        <source>There are already 26 local characters.</source>
        <translation>Es gibt schon 26 eigene Zeichen.</translation>
    </message>
    <message>
        <source>Can&apos;t create kalventor.ini !</source>
        <translation>kalventor.ini kann nicht angelegt werden !</translation>
    </message>
    <message>
        <source>Can&apos;t read kalventor.ini !
%1: %2
%3</source>
        <translation>kalventor.ini kann nicht gelesen werden !
%1: %2
%3</translation>
    </message>
    <message>
        <source>The default settings are used and will not be saved.</source>
        <translation>Es gelten die Standardeinstellungen; sie werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The default settings are used and will be saved in %1.</source>
        <translation>Es gelten die Standardeinstellungen; sie werden in %1 gespeichert.</translation>
    </message>
    <message>
        <source>The settings come from %1, whose folder is read-only.
They will be saved in %2.</source>
        <translation>Die Einstellungen stammen aus %1, dessen Ordner schreibgeschützt ist.
Sie werden in %2 gespeichert.</translation>
    </message>
    <message>
        <source>WARNING : Only ASCII / ANSI files supported. If your text is UFT8, depress once the button [U&gt;A] to convert into ANSI</source>
        <translation>ACHTUNG : Nur ASCII- / ANSI-Dateien werden unterstützt. Ist Ihr Text in UTF8, drücken Sie einmal die Taste [U&gt;A], um ihn nach ANSI umzuwandeln</translation>
    </message>
    <message>
        <source>Play F&amp;ile</source>
        <translation>Date&amp;i spielen</translation>
    </message>
    <message>
        <source>Resume F&amp;ile</source>
        <translation>Date&amp;i fortsetzen</translation>
    </message>
    <message>
        <source>QUIZ - Report</source>
        <translation>QUIZ - Bericht</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Gespielt</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Success (%)</source>
        <translation>Erfolg (%)</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Can&apos;t create Quiz file</source>
        <translation>Die Quiz-Datei kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>These characters need more review:</source>
        <translation>Diese Zeichen brauchen mehr Übung:</translation>
    </message>
    <message>
        <source>wait</source>
        <translation>warten</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>transmit</source>
        <translation>senden</translation>
    </message>
    <message>
        <source>end</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>understood</source>
        <translation>verstanden</translation>
    </message>
    <message>
        <source>No Joystick !</source>
        <translation>Kein Joystick !</translation>
    </message>
    <message>
        <source>No COM ..</source>
        <translation>Kein COM ..</translation>
    </message>
    <message>
        <source>No COM ...</source>
        <translation>Kein COM ...</translation>
    </message>
    <message>
        <source>No COM .....</source>
        <translation>Kein COM .....</translation>
    </message>
    <message>
        <source>No COM !</source>
        <translation>Kein COM !</translation>
    </message>
    <message>
        <source>Sound card error. Audio decoding unavailable. Check connections or other users then restart Kalventor</source>
        <translation>Soundkartenfehler. Audio-Dekodierung nicht verfügbar. Anschlüsse oder andere Benutzer prüfen, dann Kalventor neu starten</translation>
    </message>
    <message>
        <source>When using the mouse buttons to send Morse code, the mouse cursor must remains on the KEY image</source>
        <translation>Wer mit den Maustasten Morsezeichen gibt, muss den Mauszeiger auf dem Bild der TASTE lassen</translation>
    </message>
    <message>
        <source>Error COM</source>
        <translation>COM-Fehler</translation>
    </message>
    <message>
        <source>Enter a VALID address as a 4 hexadecimal character string.
This address must be associated to an existing LPT port.
A non-valid address may generate a system error!
</source>
        <translation>Eine GÜLTIGE Adresse aus 4 hexadezimalen Zeichen eingeben.
Diese Adresse muss zu einem vorhandenen LPT-Port gehören.
Eine ungültige Adresse kann einen Systemfehler auslösen!
</translation>
    </message>
    <message>
        <source>Detected LPT ports:
</source>
        <translation>Gefundene LPT-Ports:
</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>KEINER</translation>
    </message>
    <message>
        <source>LPT port address error</source>
        <translation>Fehler in der Adresse des LPT-Ports</translation>
    </message>
    <message>
        <source>CAUTION ! Your LPT port address must be valid ! KALVENTOR does not verify this address.</source>
        <translation>ACHTUNG ! Die Adresse Ihres LPT-Ports muss gültig sein ! KALVENTOR prüft diese Adresse nicht.</translation>
    </message>
    <message>
        <source>You are using the latest release!</source>
        <translation>Sie benutzen die neueste Version!</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Real speed (wpm) = %1</source>
        <translation>Tatsächliches Tempo (WpM) = %1</translation>
    </message>
    <message>
        <source>Spacing between characters=%1 / %2</source>
        <translation>Zeichenabstand=%1 / %2</translation>
    </message>
    <message>
        <source>You answer at a speed of about %1 wpm</source>
        <translation>Sie antworten mit einem Tempo von etwa %1 WpM</translation>
    </message>
    <message>
        <source>A more recent release is available. See %1</source>
        <translation>Eine neuere Version ist verfügbar. Siehe %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Gespeichert als %1</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; cannot be stored: only the characters of the Windows-1252 code page can be stored.</source>
        <translation>Das Zeichen &quot;%1&quot; kann nicht gespeichert werden: Nur Zeichen der Codepage Windows-1252 können gespeichert werden.</translation>
    </message>
    <message>
        <source>From your answer times you copy at about %1 wpm</source>
        <translation>Nach Ihren Antwortzeiten nehmen Sie mit etwa %1 WpM auf</translation>
    </message>
    <message>
        <source>The settings were not saved when the program last ended.
%1</source>
        <translation>Die Einstellungen wurden beim letzten Beenden des Programms nicht gespeichert.
%1</translation>
    </message>
    <message>
        <source>Path of the serial port:</source>
        <translation>Pfad der seriellen Schnittstelle:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Enter Text</source>
        <translation>Text eingeben</translation>
    </message>
    <message>
        <source>Only characters having a morse code are played</source>
        <translation>Nur Zeichen mit einem Morsecode werden gespielt</translation>
    </message>
    <message>
        <source>Clear text</source>
        <translation>Text löschen</translation>
    </message>
    <message>
        <source>MSG # &gt;&gt;</source>
        <translation>NACHR. # &gt;&gt;</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Bedienung</translation>
    </message>
    <message>
        <source>Replay &amp;Text</source>
        <translation>&amp;Text wiederholen</translation>
    </message>
    <message>
        <source>Play F&amp;ile</source>
        <translation>Date&amp;i spielen</translation>
    </message>
    <message>
        <source>Continue File</source>
        <translation>Datei fortsetzen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>to open the system volume control</source>
        <translation>öffnet die Lautstärkeregelung des Systems</translation>
    </message>
    <message>
        <source>Choice</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>&amp;Alphabet</source>
        <translation>&amp;Alphabet</translation>
    </message>
    <message>
        <source>Q &amp;Codes</source>
        <translation>Q-&amp;Codes</translation>
    </message>
    <message>
        <source>A&amp;bbreviations</source>
        <translation>A&amp;bkürzungen</translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <translation>&amp;Zufall</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Quiz</source>
        <translation>&amp;Quiz</translation>
    </message>
    <message>
        <source>Mo&amp;nitoring</source>
        <translation>Mit&amp;hören</translation>
    </message>
    <message>
        <source>On air</source>
        <translation>Sendung</translation>
    </message>
    <message>
        <source>PTT ON when lit</source>
        <translation>PTT EIN, wenn sie leuchtet</translation>
    </message>
    <message>
        <source>This is a freeware !</source>
        <translation>Dies ist Freeware !</translation>
    </message>
    <message>
        <source>KALVENTOR - Freeware</source>
        <translation>KALVENTOR - Freeware</translation>
    </message>
    <message>
        <source>Click on the character to play</source>
        <translation>Auf das Zeichen klicken, das gespielt werden soll</translation>
    </message>
    <message>
        <source>Click on the Q code to play</source>
        <translation>Auf den Q-Code klicken, der gespielt werden soll</translation>
    </message>
    <message>
        <source>Click on the abreviation to play</source>
        <translation>Auf die Abkürzung klicken, die gespielt werden soll</translation>
    </message>
    <message>
        <source>Quiz</source>
        <translation>Quiz</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Mithören</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Random characters</source>
        <translation>&amp;Zufallszeichen</translation>
    </message>
    <message>
        <source>&amp;Word options</source>
        <translation>&amp;Wortoptionen</translation>
    </message>
    <message>
        <source>W&amp;eight dash/dot</source>
        <translation>&amp;Gewichtung Strich/Punkt</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Text</translation>
    </message>
    <message>
        <source>Continuous &amp;Replay</source>
        <translation>Fortlaufende &amp;Wiederholung</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Verschiedenes</translation>
    </message>
    <message>
        <source>RANDOM: Delay before playing :</source>
        <translation>ZUFALL: Wartezeit vor dem Spielen :</translation>
    </message>
    <message>
        <source>QUIZ: Delay to play the first character</source>
        <translation>QUIZ: Wartezeit vor dem ersten Zeichen</translation>
    </message>
    <message>
        <source>QUIZ: Show errors and wait before resuming</source>
        <translation>QUIZ: Fehler zeigen und vor dem Weitermachen warten</translation>
    </message>
    <message>
        <source>MONITORING: Calibration factor if using a double key</source>
        <translation>MITHÖREN: Kalibrierfaktor bei Doppeltaste</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>New release available!</source>
        <translation>Neue Version verfügbar!</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Wartezeit</translation>
    </message>
    <message>
        <source>&amp;Clear MemoRandom</source>
        <translation>MemoRandom &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Save MemoRandom as text file</source>
        <translation>MemoRandom als Textdatei &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Record MemoRandom as Wave File</source>
        <translation>MemoRandom als Wave-Datei &amp;aufnehmen</translation>
    </message>
    <message>
        <source>&amp;Generate a quick random serial</source>
        <translation>Schnelle &amp;Zufallsserie erzeugen</translation>
    </message>
    <message>
        <source>Record Textbox as &amp;Wave File</source>
        <translation>Textfeld als &amp;Wave-Datei aufnehmen</translation>
    </message>
    <message>
        <source>Save Monitoring as &amp;text file</source>
        <translation>Mithören als &amp;Textdatei speichern</translation>
    </message>
    <message>
        <source>Clear &amp;Monitoring</source>
        <translation>Mithören lösc&amp;hen</translation>
    </message>
    <message>
        <source>Copy (CTRL+C)</source>
        <translation>Kopieren (STRG+C)</translation>
    </message>
    <message>
        <source>Paste (CTRL+V)</source>
        <translation>Einfügen (STRG+V)</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>L&amp;ocal characters</source>
        <translation>&amp;Eigene Zeichen</translation>
    </message>
    <message>
        <source>S&amp;hortcuts</source>
        <translation>&amp;Kürzel</translation>
    </message>
    <message>
        <source>&amp;Lesson settings</source>
        <translation>Lekti&amp;onseinstellungen</translation>
    </message>
    <message>
        <source>Local messages</source>
        <translation>Eigene Nachrichten</translation>
    </message>
    <message>
        <source>Beacon</source>
        <translation>Bake</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Add &amp;VVVVV</source>
        <translation>&amp;VVVVV voranstellen</translation>
    </message>
    <message>
        <source>&amp;Non-mixed characters</source>
        <translation>&amp;Nicht gemischte Zeichen</translation>
    </message>
    <message>
        <source>C&amp;allsigns</source>
        <translation>&amp;Rufzeichen</translation>
    </message>
    <message>
        <source>Always hide when playing</source>
        <translation>Beim Spielen immer verbergen</translation>
    </message>
    <message>
        <source>Lowercase</source>
        <translation>Kleinbuchstaben</translation>
    </message>
    <message>
        <source>&amp;Spacing between characters</source>
        <translation>&amp;Abstand zwischen den Zeichen</translation>
    </message>
    <message>
        <source>Spacing between &amp;words</source>
        <translation>Abstand zwischen den &amp;Wörtern</translation>
    </message>
    <message>
        <source>&amp;Delayed Play</source>
        <translation>&amp;Verzögertes Spielen</translation>
    </message>
    <message>
        <source>&amp;Masked text</source>
        <translation>&amp;Maskierter Text</translation>
    </message>
    <message>
        <source>QR&amp;I (Pitch)</source>
        <translation>QR&amp;I (Tonhöhe)</translation>
    </message>
    <message>
        <source>QR&amp;N (noise) settings</source>
        <translation>QR&amp;N-Einstellungen (Rauschen)</translation>
    </message>
    <message>
        <source>QS&amp;B setting</source>
        <translation>QS&amp;B-Einstellung</translation>
    </message>
    <message>
        <source>QR&amp;H settings</source>
        <translation>QR&amp;H-Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Audio filter (Monitoring)</source>
        <translation>A&amp;udiofilter (Mithören)</translation>
    </message>
    <message>
        <source>Instructor limitations</source>
        <translation>Ausbilder-Beschränkungen</translation>
    </message>
    <message>
        <source>The Enter key stops Random and Quiz</source>
        <translation>Die Enter-Taste hält Zufall und Quiz an</translation>
    </message>
    <message>
        <source>Play system sound when Random or Quiz stop</source>
        <translation>Systemklang, wenn Zufall oder Quiz anhalten</translation>
    </message>
    <message>
        <source>&amp;Hide hints</source>
        <translation>&amp;Tipps verbergen</translation>
    </message>
    <message>
        <source>Always show the entry &amp;sheet</source>
        <translation>Immer das Eingabe&amp;blatt zeigen</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>RANDOM: Enable Replay with right-click on Play</source>
        <translation>ZUFALL: Wiederholung per Rechtsklick auf Spielen</translation>
    </message>
    <message>
        <source>FILE: Add a space at the end of each line</source>
        <translation>DATEI: Am Ende jeder Zeile ein Leerzeichen anfügen</translation>
    </message>
    <message>
        <source>FILE: On opening, change starting position by click</source>
        <translation>DATEI: Beim Öffnen die Startposition per Klick wählen</translation>
    </message>
    <message>
        <source>FILE: Download AFP news when choosing the &quot;AFP_News_XX&quot; file</source>
        <translation>DATEI: AFP-Nachrichten herunterladen, wenn die Datei &quot;AFP_News_XX&quot; gewählt wird</translation>
    </message>
    <message>
        <source>QUIZ: Equal occurrence of each character</source>
        <translation>QUIZ: Gleiche Häufigkeit aller Zeichen</translation>
    </message>
    <message>
        <source>QUIZ: Replay last erroneous character</source>
        <translation>QUIZ: Letztes falsches Zeichen wiederholen</translation>
    </message>
    <message>
        <source>QUIZ: Hide the Kalventor report when playing</source>
        <translation>QUIZ: Kalventor-Bericht beim Spielen verbergen</translation>
    </message>
    <message>
        <source>MONITORING: Text control for kids</source>
        <translation>MITHÖREN: Textkontrolle für Kinder</translation>
    </message>
    <message>
        <source>MONITORING: The Error code (HH) is active</source>
        <translation>MITHÖREN: Der Fehlercode (HH) ist aktiv</translation>
    </message>
    <message>
        <source>MONITORING: Unlimited dash duration if CTRL or single key</source>
        <translation>MITHÖREN: Unbegrenzte Strichlänge mit STRG oder Einfachtaste</translation>
    </message>
    <message>
        <source>MONITORING: Special characters displayed as ANSI characters</source>
        <translation>MITHÖREN: Sonderzeichen als ANSI-Zeichen anzeigen</translation>
    </message>
    <message>
        <source>MONITORING: Special characters displayed as text</source>
        <translation>MITHÖREN: Sonderzeichen als Text anzeigen</translation>
    </message>
    <message>
        <source>MONITORING: Local characters displayed as text</source>
        <translation>MITHÖREN: Eigene Zeichen als Text anzeigen</translation>
    </message>
    <message>
        <source>MONITORING: Click filtering (wrt sound card)</source>
        <translation>MITHÖREN: Klickfilter (je nach Soundkarte)</translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation>&amp;Port</translation>
    </message>
    <message>
        <source>&amp;Sound card</source>
        <translation>Sound&amp;karte</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Unterhaltung</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Schematics</source>
        <translation>Schaltpläne</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Check for a new release when opening KALVENTOR</source>
        <translation>Beim Start von KALVENTOR nach einer neuen Version suchen</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Next lesson page</source>
        <translation>Nächste Lektionsseite</translation>
    </message>
    <message>
        <source>Previous lesson page</source>
        <translation>Vorige Lektionsseite</translation>
    </message>
    <message>
        <source>&amp;Letters</source>
        <translation>&amp;Buchstaben</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>&amp;Ziffern</translation>
    </message>
    <message>
        <source>&amp;Stops</source>
        <translation>&amp;Satzzeichen</translation>
    </message>
    <message>
        <source>L&amp;ocal</source>
        <translation>E&amp;igene</translation>
    </message>
    <message>
        <source>L&amp;etters + Figures</source>
        <translation>Buchstaben + Zi&amp;ffern</translation>
    </message>
    <message>
        <source>&amp;Chosen characters</source>
        <translation>&amp;Gewählte Zeichen</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Vokabeln</translation>
    </message>
    <message>
        <source>&amp;2-character length</source>
        <translation>&amp;2 Zeichen lang</translation>
    </message>
    <message>
        <source>&amp;3-character length</source>
        <translation>&amp;3 Zeichen lang</translation>
    </message>
    <message>
        <source>&amp;4-character length</source>
        <translation>&amp;4 Zeichen lang</translation>
    </message>
    <message>
        <source>&amp;5-character length</source>
        <translation>&amp;5 Zeichen lang</translation>
    </message>
    <message>
        <source>&amp;6-character length</source>
        <translation>&amp;6 Zeichen lang</translation>
    </message>
    <message>
        <source>&amp;7-character length</source>
        <translation>&amp;7 Zeichen lang</translation>
    </message>
    <message>
        <source>&amp;8-character length</source>
        <translation>&amp;8 Zeichen lang</translation>
    </message>
    <message>
        <source>&amp;Random length (2 to 8)</source>
        <translation>&amp;Zufällige Länge (2 bis 8)</translation>
    </message>
    <message>
        <source>&amp;3/1 normal</source>
        <translation>&amp;3/1 normal</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Standby 1 s</source>
        <translation>Pause 1 s</translation>
    </message>
    <message>
        <source>Standby 10 s</source>
        <translation>Pause 10 s</translation>
    </message>
    <message>
        <source>Standby 1 min</source>
        <translation>Pause 1 min</translation>
    </message>
    <message>
        <source>Standby 5 min</source>
        <translation>Pause 5 min</translation>
    </message>
</context>
<context>
    <name>MaskedTextPanel</name>
    <message>
        <source>MASKED TEXT DELIMITORS</source>
        <translation>BEGRENZER DES MASKIERTEN TEXTES</translation>
    </message>
    <message>
        <source>&lt;=  Input starting character</source>
        <translation>&lt;=  Anfangszeichen eingeben</translation>
    </message>
    <message>
        <source>&lt;=  Input ending character</source>
        <translation>&lt;=  Endzeichen eingeben</translation>
    </message>
    <message>
        <source>Texts will be ignored between those two characters</source>
        <translation>Text zwischen diesen beiden Zeichen wird übergangen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do not show this warning anymore</source>
        <translation>Diese Warnung nicht mehr zeigen</translation>
    </message>
</context>
<context>
    <name>MessagePanel</name>
    <message>
        <source>   LOCAL MESSAGES</source>
        <translation>   EIGENE NACHRICHTEN</translation>
    </message>
    <message>
        <source>Click to send this message</source>
        <translation>Klicken, um diese Nachricht zu senden</translation>
    </message>
</context>
<context>
    <name>MonitorInfoWindow</name>
    <message>
        <source>MONITORING</source>
        <translation>MITHÖREN</translation>
    </message>
    <message>
        <source>Choose keyer port with menu Port</source>
        <translation>Den Tastenanschluss im Menü Port wählen</translation>
    </message>
    <message>
        <source>If MOUSE, mouse pointer on the keyer icon down-left</source>
        <translation>Bei MAUS den Mauszeiger auf das Tastensymbol unten links</translation>
    </message>
    <message>
        <source>If CTRL, click in the text box first: the CTRL key works while it has the focus</source>
        <translation>Bei STRG zuerst in das Textfeld klicken: die STRG-Taste wirkt, solange es den Fokus hat</translation>
    </message>
    <message>
        <source>If COM, click the &quot;ptt&quot; button so that DTR/RTS supply +12 V where your key needs it</source>
        <translation>Bei COM die Schaltfläche &quot;ptt&quot; klicken, damit DTR/RTS +12 V liefern, wo Ihre Taste sie braucht</translation>
    </message>
    <message>
        <source>Adjust speed by comparing your dot and the E dot from keyboard</source>
        <translation>Die Geschwindigkeit einstellen, indem Sie Ihren Punkt mit dem Punkt des getippten E vergleichen</translation>
    </message>
    <message>
        <source>&quot;?&quot; is a dot that is too long or a dash that is too short, &quot;!&quot; a dash that is too long</source>
        <translation>&quot;?&quot; ist ein zu langer Punkt oder ein zu kurzer Strich, &quot;!&quot; ein zu langer Strich</translation>
    </message>
    <message>
        <source>More help</source>
        <translation>Mehr Hilfe</translation>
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
        <translation>Audio-Dekodierung</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>LINKS</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <translation>RECHTS</translation>
    </message>
    <message>
        <source>Decoder threshold</source>
        <translation>Schwelle</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Audio Filter</source>
        <translation>Audiofilter</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Single key</source>
        <translation>Einfachtaste</translation>
    </message>
    <message>
        <source>Dual key normal</source>
        <translation>Doppel, normal</translation>
    </message>
    <message>
        <source>Dual key reverse</source>
        <translation>Doppel, invers</translation>
    </message>
    <message>
        <source>KEYER port</source>
        <translation>Port der TASTE</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>KEY</source>
        <translation>TASTE</translation>
    </message>
    <message>
        <source>UpperCase</source>
        <translation>Großbuchstaben</translation>
    </message>
    <message>
        <source>Clear monitoring</source>
        <translation>Mithören löschen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>DTR/RTS supply</source>
        <translation>DTR/RTS-Versorgung</translation>
    </message>
    <message>
        <source>Keying hints</source>
        <translation>Hinweise zum Tasten</translation>
    </message>
    <message>
        <source>for kids</source>
        <translation>für Kinder</translation>
    </message>
</context>
<context>
    <name>PortDiscovery</name>
    <message>
        <source>%1 is not a terminal device</source>
        <translation>%1 ist kein Terminalgerät</translation>
    </message>
    <message>
        <source>%1 is the system console</source>
        <translation>%1 ist die Systemkonsole</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>QuizPanel</name>
    <message>
        <source>Listen and type your answer</source>
        <translation>Hören und die Antwort tippen</translation>
    </message>
    <message>
        <source>The current lesson is : </source>
        <translation>Die aktuelle Lektion ist : </translation>
    </message>
    <message>
        <source>Click on white box above to choose lesson or use Menu Options/Random characters</source>
        <translation>Auf das weiße Feld oben klicken, um die Lektion zu wählen, oder das Menü Optionen/Zufallszeichen benutzen</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>SPIELEN</translation>
    </message>
    <message>
        <source>Menu Options/Miscellaneous/QUIZ: to set the delay to play the first character</source>
        <translation>Menü Optionen/Verschiedenes/QUIZ: stellt die Wartezeit vor dem ersten Zeichen ein</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>to Stop Quiz</source>
        <translation>hält das Quiz an</translation>
    </message>
    <message>
        <source>&amp;Mark</source>
        <translation>&amp;Markieren</translation>
    </message>
    <message>
        <source>Shorten delay</source>
        <translation>Wartezeit verkürzen</translation>
    </message>
    <message>
        <source>Shorten delay when answer is given</source>
        <translation>Wartezeit verkürzen, sobald die Antwort gegeben ist</translation>
    </message>
    <message>
        <source>Variable speed</source>
        <translation>Variables Tempo</translation>
    </message>
    <message>
        <source>Variable delay</source>
        <translation>Variable Wartezeit</translation>
    </message>
    <message>
        <source>Kalventor report</source>
        <translation>Kalventor-Bericht</translation>
    </message>
    <message>
        <source>Click the image to hide it or to show it</source>
        <translation>Auf das Bild klicken, um es zu verbergen oder zu zeigen</translation>
    </message>
    <message>
        <source>Proficiency Score
(Click to hide)</source>
        <translation>Leistungsstand
(Klicken zum Verbergen)</translation>
    </message>
    <message>
        <source>These characters need more review:</source>
        <translation>Diese Zeichen brauchen mehr Übung:</translation>
    </message>
    <message>
        <source>Clear report</source>
        <translation>Bericht löschen</translation>
    </message>
    <message>
        <source>Detailed report</source>
        <translation>Ausführlicher Bericht</translation>
    </message>
</context>
<context>
    <name>QuizReportWindow</name>
    <message>
        <source>QUIZ - Report</source>
        <translation>QUIZ - Bericht</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>RandomPanel</name>
    <message>
        <source>Change</source>
        <translation>Wechseln</translation>
    </message>
    <message>
        <source>Number of characters</source>
        <translation>Anzahl der Zeichen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Clear MemoRandom</source>
        <translation>MemoRandom löschen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Show entry sheet</source>
        <translation>Eingabeblatt zeigen</translation>
    </message>
    <message>
        <source>Add noise. Click right to set level</source>
        <translation>Rauschen hinzufügen. Rechtsklick stellt den Pegel ein</translation>
    </message>
    <message>
        <source>Add QSB. Click right to set level</source>
        <translation>QSB hinzufügen. Rechtsklick stellt den Pegel ein</translation>
    </message>
    <message>
        <source>Add frequency drift. Click right to set level</source>
        <translation>Frequenzdrift hinzufügen. Rechtsklick stellt den Pegel ein</translation>
    </message>
</context>
<context>
    <name>RecordingPanel</name>
    <message>
        <source>RECORDING AS WAVE FILE</source>
        <translation>AUFNAHME ALS WAVE-DATEI</translation>
    </message>
    <message>
        <source>The Wave File Size will be about</source>
        <translation>Die Wave-Datei wird ungefähr so groß:</translation>
    </message>
    <message>
        <source>Do you want to record anyway ?</source>
        <translation>Trotzdem aufnehmen ?</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Mono 8 bits</source>
        <translation>Mono 8 Bit</translation>
    </message>
    <message>
        <source>Mono 16 bits</source>
        <translation>Mono 16 Bit</translation>
    </message>
    <message>
        <source>Stereo 8 bits</source>
        <translation>Stereo 8 Bit</translation>
    </message>
    <message>
        <source>Stereo 16 bits</source>
        <translation>Stereo 16 Bit</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <source>Also write an MP3 file beside the WAV file</source>
        <translation>Neben der WAV-Datei auch eine MP3-Datei schreiben</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>ReferenceLists</name>
    <message>
        <source>to be cont&apos;d on next page</source>
        <translation>Fortsetzung auf der nächsten Seite</translation>
    </message>
    <message>
        <source>LETTERS</source>
        <translation>BUCHSTABEN</translation>
    </message>
    <message>
        <source>=======</source>
        <comment>under LETTERS</comment>
        <translation>==========</translation>
    </message>
    <message>
        <source>FIGURES</source>
        <translation>ZIFFERN</translation>
    </message>
    <message>
        <source>=======</source>
        <comment>under FIGURES</comment>
        <translation>=======</translation>
    </message>
    <message>
        <source>STOPS</source>
        <translation>SATZZEICHEN</translation>
    </message>
    <message>
        <source>=====</source>
        <comment>under STOPS</comment>
        <translation>===========</translation>
    </message>
    <message>
        <source>(End of message)</source>
        <translation>(Ende der Nachricht)</translation>
    </message>
    <message>
        <source>SPECIALS CHARACTERS</source>
        <translation>SONDERZEICHEN</translation>
    </message>
    <message>
        <source>==================</source>
        <comment>under SPECIALS CHARACTERS</comment>
        <translation>=============</translation>
    </message>
    <message>
        <source>(Transmit &quot;(&quot;)</source>
        <translation>(Senden &quot;(&quot;)</translation>
    </message>
    <message>
        <source>(Wait &quot;&amp;&quot;)</source>
        <translation>(Warten &quot;&amp;&quot;)</translation>
    </message>
    <message>
        <source>(Error &quot;&lt;&quot;)</source>
        <translation>(Fehler &quot;&lt;&quot;)</translation>
    </message>
    <message>
        <source>(End of work &quot;&gt;&quot;)</source>
        <translation>(Verkehrsende &quot;&gt;&quot;)</translation>
    </message>
    <message>
        <source>(Understood  )</source>
        <translation>(Verstanden  )</translation>
    </message>
    <message>
        <source>LOCAL CHARACTERS</source>
        <translation>EIGENE ZEICHEN</translation>
    </message>
    <message>
        <source>================</source>
        <comment>under LOCAL CHARACTERS</comment>
        <translation>==============</translation>
    </message>
    <message>
        <source>see Tools/Local characters</source>
        <translation>siehe Werkzeuge/Eigene Zeichen</translation>
    </message>
    <message>
        <source>SHORTCUTS</source>
        <translation>KÜRZEL</translation>
    </message>
    <message>
        <source>=========</source>
        <comment>under SHORTCUTS</comment>
        <translation>======</translation>
    </message>
    <message>
        <source>see Tools/Shortcuts</source>
        <translation>siehe Werkzeuge/Kürzel</translation>
    </message>
    <message>
        <source>to Send location or station name</source>
        <comment>QRA</comment>
        <translation>Standort oder Name der Station angeben</translation>
    </message>
    <message>
        <source>to Send Distance between stations</source>
        <comment>QRB</comment>
        <translation>Entfernung zwischen den Stationen angeben</translation>
    </message>
    <message>
        <source>to send Frequency value</source>
        <comment>QRG</comment>
        <translation>Frequenz angeben</translation>
    </message>
    <message>
        <source>to Inform that Frequency Drift occurs</source>
        <comment>QRH</comment>
        <translation>Frequenzdrift melden</translation>
    </message>
    <message>
        <source>to Send Signal tonality</source>
        <comment>QRI</comment>
        <translation>Tonqualität des Signals angeben</translation>
    </message>
    <message>
        <source>to Send Signal Intelligibility value</source>
        <comment>QRK</comment>
        <translation>Verständlichkeit des Signals angeben</translation>
    </message>
    <message>
        <source>to be Busy</source>
        <comment>QRL</comment>
        <translation>Beschäftigt sein</translation>
    </message>
    <message>
        <source>to be Interfered</source>
        <comment>QRM</comment>
        <translation>Gestört werden</translation>
    </message>
    <message>
        <source>to be Troubled with Static</source>
        <comment>QRN</comment>
        <translation>Durch atmosphärische Störungen beeinträchtigt sein</translation>
    </message>
    <message>
        <source>to Increase power</source>
        <comment>QRO</comment>
        <translation>Leistung erhöhen</translation>
    </message>
    <message>
        <source>to Decrease power</source>
        <comment>QRP</comment>
        <translation>Leistung verringern</translation>
    </message>
    <message>
        <source>to Send faster</source>
        <comment>QRQ</comment>
        <translation>Schneller geben</translation>
    </message>
    <message>
        <source>to Send more slowly</source>
        <comment>QRS</comment>
        <translation>Langsamer geben</translation>
    </message>
    <message>
        <source>to Stop sending</source>
        <comment>QRT</comment>
        <translation>Senden einstellen</translation>
    </message>
    <message>
        <source>to Inform if anything is to be sent</source>
        <comment>QRU</comment>
        <translation>Mitteilen, ob etwas zu senden ist</translation>
    </message>
    <message>
        <source>to be Ready</source>
        <comment>QRV</comment>
        <translation>Bereit sein</translation>
    </message>
    <message>
        <source>to Call later</source>
        <comment>QRX</comment>
        <translation>Später rufen</translation>
    </message>
    <message>
        <source>to Send Station Call</source>
        <comment>QRZ</comment>
        <translation>Rufzeichen der rufenden Station angeben</translation>
    </message>
    <message>
        <source>to Send Signal Strength value</source>
        <comment>QSA</comment>
        <translation>Signalstärke angeben</translation>
    </message>
    <message>
        <source>to Inform that Fading occurs</source>
        <comment>QSB</comment>
        <translation>Schwund (Fading) melden</translation>
    </message>
    <message>
        <source>to Inform of bad Keying</source>
        <comment>QSD</comment>
        <translation>Schlechte Tastung melden</translation>
    </message>
    <message>
        <source>to Listen between signals</source>
        <comment>QSK</comment>
        <translation>Zwischen den Zeichen hören</translation>
    </message>
    <message>
        <source>to Acknowledge</source>
        <comment>QSL</comment>
        <translation>Empfang bestätigen</translation>
    </message>
    <message>
        <source>to Communicate on the air</source>
        <comment>QSO</comment>
        <translation>Funkverbindung haben</translation>
    </message>
    <message>
        <source>to Relay the communication</source>
        <comment>QSP</comment>
        <translation>Verbindung weiterleiten</translation>
    </message>
    <message>
        <source>to Transmit on the same frequency</source>
        <comment>QSU</comment>
        <translation>Auf derselben Frequenz senden</translation>
    </message>
    <message>
        <source>to Send a series of letter V</source>
        <comment>QSV</comment>
        <translation>Eine Reihe von V senden</translation>
    </message>
    <message>
        <source>to Transmit on an other frequency</source>
        <comment>QSY</comment>
        <translation>Auf einer anderen Frequenz senden</translation>
    </message>
    <message>
        <source>to Send Geographical position</source>
        <comment>QTH</comment>
        <translation>Standort angeben</translation>
    </message>
    <message>
        <source>to Send Time</source>
        <comment>QTR</comment>
        <translation>Uhrzeit angeben</translation>
    </message>
    <message>
        <source>about</source>
        <comment>ABT</comment>
        <translation>ungefähr</translation>
    </message>
    <message>
        <source>antenna</source>
        <comment>ANT</comment>
        <translation>Antenne</translation>
    </message>
    <message>
        <source>QSL bureau</source>
        <comment>BURO</comment>
        <translation>QSL-Büro</translation>
    </message>
    <message>
        <source>confirm</source>
        <comment>CFM</comment>
        <translation>bestätigen</translation>
    </message>
    <message>
        <source>cloudy</source>
        <comment>CLDY</comment>
        <translation>bewölkt</translation>
    </message>
    <message>
        <source>clear</source>
        <comment>CLR</comment>
        <translation>klar</translation>
    </message>
    <message>
        <source>seek you, call</source>
        <comment>CQ</comment>
        <translation>allgemeiner Anruf</translation>
    </message>
    <message>
        <source>see you later</source>
        <comment>CUL</comment>
        <translation>bis später</translation>
    </message>
    <message>
        <source>dear</source>
        <comment>DR</comment>
        <translation>lieber</translation>
    </message>
    <message>
        <source>long distance</source>
        <comment>DX</comment>
        <translation>große Entfernung</translation>
    </message>
    <message>
        <source>fine business</source>
        <comment>FB</comment>
        <translation>sehr gut</translation>
    </message>
    <message>
        <source>for</source>
        <comment>FER</comment>
        <translation>für</translation>
    </message>
    <message>
        <source>good afternoon</source>
        <comment>GA</comment>
        <translation>guten Tag (Nachmittag)</translation>
    </message>
    <message>
        <source>good bye</source>
        <comment>GB</comment>
        <translation>auf Wiedersehen</translation>
    </message>
    <message>
        <source>good day or good</source>
        <comment>GD</comment>
        <translation>guten Tag oder gut</translation>
    </message>
    <message>
        <source>good evening</source>
        <comment>GE</comment>
        <translation>guten Abend</translation>
    </message>
    <message>
        <source>good luck</source>
        <comment>GL</comment>
        <translation>viel Glück</translation>
    </message>
    <message>
        <source>good morning</source>
        <comment>GM</comment>
        <translation>guten Morgen</translation>
    </message>
    <message>
        <source>good night</source>
        <comment>GN</comment>
        <translation>gute Nacht</translation>
    </message>
    <message>
        <source>ground plane</source>
        <comment>GP</comment>
        <translation>Groundplane-Antenne</translation>
    </message>
    <message>
        <source>hope</source>
        <comment>HPE</comment>
        <translation>hoffe</translation>
    </message>
    <message>
        <source>hope see you again</source>
        <comment>HPECUAGN</comment>
        <translation>hoffe auf Wiederhören</translation>
    </message>
    <message>
        <source>hope see you later</source>
        <comment>HPECUL</comment>
        <translation>hoffe bis später</translation>
    </message>
    <message>
        <source>how</source>
        <comment>HW</comment>
        <translation>wie</translation>
    </message>
    <message>
        <source>long wire</source>
        <comment>LW</comment>
        <translation>Langdrahtantenne</translation>
    </message>
    <message>
        <source>many</source>
        <comment>MNI</comment>
        <translation>viele</translation>
    </message>
    <message>
        <source>near or serial number</source>
        <comment>NR</comment>
        <translation>nahe oder laufende Nummer</translation>
    </message>
    <message>
        <source>old man</source>
        <comment>OM</comment>
        <translation>Funkfreund</translation>
    </message>
    <message>
        <source>please</source>
        <comment>PSE</comment>
        <translation>bitte</translation>
    </message>
    <message>
        <source>power</source>
        <comment>PWR</comment>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>roger, OK</source>
        <comment>R</comment>
        <translation>verstanden, OK</translation>
    </message>
    <message>
        <source>running</source>
        <comment>RIG</comment>
        <translation>Station, Gerät</translation>
    </message>
    <message>
        <source>repeat</source>
        <comment>RPT</comment>
        <translation>wiederholen</translation>
    </message>
    <message>
        <source>repeat all after</source>
        <comment>RPT AA</comment>
        <translation>alles nach ... wiederholen</translation>
    </message>
    <message>
        <source>repeat all before</source>
        <comment>RPT AB</comment>
        <translation>alles vor ... wiederholen</translation>
    </message>
    <message>
        <source>report</source>
        <comment>RPRT</comment>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>signal report</source>
        <comment>RST</comment>
        <translation>Signalrapport</translation>
    </message>
    <message>
        <source>receiver</source>
        <comment>RX</comment>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>station</source>
        <comment>STN</comment>
        <translation>Station</translation>
    </message>
    <message>
        <source>temperature</source>
        <comment>TEMP</comment>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>thanks</source>
        <comment>TKS</comment>
        <translation>danke</translation>
    </message>
    <message>
        <source>thank you</source>
        <comment>TU</comment>
        <translation>danke dir</translation>
    </message>
    <message>
        <source>transmitter</source>
        <comment>TX</comment>
        <translation>Sender</translation>
    </message>
    <message>
        <source>your</source>
        <comment>UR</comment>
        <translation>dein, Ihr</translation>
    </message>
    <message>
        <source>very</source>
        <comment>VY</comment>
        <translation>sehr</translation>
    </message>
    <message>
        <source>weather</source>
        <comment>WX</comment>
        <translation>Wetter</translation>
    </message>
    <message>
        <source>ex-young lady, wife</source>
        <comment>XYL</comment>
        <translation>Ehefrau</translation>
    </message>
    <message>
        <source>young lady</source>
        <comment>YL</comment>
        <translation>junge Dame</translation>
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
        <translation>beaucoup (viel)</translation>
    </message>
    <message>
        <source>bonjour (good morning)</source>
        <comment>BJR</comment>
        <translation>bonjour (guten Tag)</translation>
    </message>
    <message>
        <source>bonsoir (good evening)</source>
        <comment>BSR</comment>
        <translation>bonsoir (guten Abend)</translation>
    </message>
    <message>
        <source>département (DDFM department)</source>
        <comment>DPT</comment>
        <translation>département (Departement)</translation>
    </message>
    <message>
        <source>merci (thank you)</source>
        <comment>MCI</comment>
        <translation>merci (danke)</translation>
    </message>
    <message>
        <source>pour (for)</source>
        <comment>PR</comment>
        <translation>pour (für)</translation>
    </message>
    <message>
        <source>s&apos;il vous plait (please)</source>
        <comment>SVP</comment>
        <translation>s&apos;il vous plait (bitte)</translation>
    </message>
    <message>
        <source>ABBREVIATIONS</source>
        <translation>ABKÜRZUNGEN</translation>
    </message>
    <message>
        <source>=============</source>
        <comment>under ABBREVIATIONS</comment>
        <translation>===========</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>----------</source>
        <comment>under English</comment>
        <translation>--------</translation>
    </message>
    <message>
        <source>French (English)</source>
        <translation>Französisch (Deutsch)</translation>
    </message>
    <message>
        <source>-----------------</source>
        <comment>under French (English)</comment>
        <translation>---------------------</translation>
    </message>
</context>
<context>
    <name>ShortcutPanel</name>
    <message>
        <source>SHORTCUT PROCESSING</source>
        <translation>KÜRZEL BEARBEITEN</translation>
    </message>
    <message>
        <source>Input a printable character</source>
        <translation>Ein druckbares Zeichen eingeben</translation>
    </message>
    <message>
        <source>Input the associated text (max 36)</source>
        <translation>Den zugehörigen Text eingeben (max. 36)</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Anlegen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Verlassen</translation>
    </message>
    <message>
        <source>Standard &amp; local characters cannot be shortcuts</source>
        <translation>Standardzeichen und eigene Zeichen können keine Kürzel sein</translation>
    </message>
</context>
<context>
    <name>SoundCardPanel</name>
    <message>
        <source>CHOOSE THE SOUND CARD</source>
        <translation>SOUNDKARTE WÄHLEN</translation>
    </message>
    <message>
        <source>Let Windows choose the Sound card</source>
        <translation>Das System die Soundkarte wählen lassen</translation>
    </message>
    <message>
        <source>I choose my Sound card</source>
        <translation>Ich wähle meine Soundkarte</translation>
    </message>
    <message>
        <source>Record inputs</source>
        <translation>Aufnahmeeingänge</translation>
    </message>
    <message>
        <source>Playback outputs</source>
        <translation>Wiedergabeausgänge</translation>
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
        <translation>Anzahl der Leerzeichen zwischen den Zeichen (ein Leerzeichen = 3 Punkte)</translation>
    </message>
    <message>
        <source>Number of spaces between words (one space= 7 dots)</source>
        <translation>Anzahl der Leerzeichen zwischen den Wörtern (ein Leerzeichen = 7 Punkte)</translation>
    </message>
    <message>
        <source>Fine adjustment (0..6 dots)</source>
        <translation>Feineinstellung (0..6 Punkte)</translation>
    </message>
    <message>
        <source>Leading spaces before playing the character for synchronized keying</source>
        <translation>Leerzeichen vor dem Zeichen für synchrones Tasten</translation>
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
        <translation>Quadrillo, das Mahjong für den Morsecode</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Restart this game</source>
        <translation>Dieses Spiel neu beginnen</translation>
    </message>
    <message>
        <source>Solve this game</source>
        <translation>Dieses Spiel lösen</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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
        <translation>Textdatei (*.txt)</translation>
    </message>
</context>
<context>
    <name>kalventor::audio::DriftPictureWindow</name>
    <message>
        <source>dF Hz / character</source>
        <translation>dF Hz / Zeichen</translation>
    </message>
</context>
<context>
    <name>kalventor::audio::FadingWindow</name>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
</context>
<context>
    <name>kalventor::audio::PitchWindow</name>
    <message>
        <source>Harmonic Tone</source>
        <translation>Harmonischer Ton</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
</context>
<context>
    <name>kalventor::monitor::KeyerLinesBox</name>
    <message>
        <source>KEYER COM</source>
        <translation>TASTE COM</translation>
    </message>
    <message>
        <source>DOT</source>
        <translation>PUNKT</translation>
    </message>
    <message>
        <source>DASH / Straight key</source>
        <translation>STRICH / Handtaste</translation>
    </message>
    <message>
        <source>POWER (on button)</source>
        <translation>VERSORGUNG (Knopf on)</translation>
    </message>
    <message>
        <source>DTR/RTS supply</source>
        <translation>DTR/RTS-Versorgung</translation>
    </message>
</context>
<context>
    <name>kalventor::shell::HelpViewer</name>
    <message>
        <source>The help file %1 is missing. It was looked for in: %2. Reinstall Kalventor to get it back.</source>
        <translation>Die Hilfedatei %1 fehlt. Gesucht wurde in: %2. Installieren Sie Kalventor neu, um sie wiederzubekommen.</translation>
    </message>
    <message>
        <source>The help file %1 cannot be read.</source>
        <translation>Die Hilfedatei %1 kann nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>kalventor::shell::HelpWindow</name>
    <message>
        <source>Kalventor help</source>
        <translation>Kalventor-Hilfe</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>kalventor::shell::InfoWindow</name>
    <message>
        <source>Internet failure !</source>
        <translation>Internetausfall !</translation>
    </message>
</context>
<context>
    <name>kalventor::shell::MainWindow</name>
    <message>
        <source>%1 - THE  MORSE  CODE  TEACHER  &amp;  TRAINER</source>
        <comment>the window caption; %1 is the program&apos;s name and release</comment>
        <translation>%1 - DIE  MORSE  CODE  AKADEMIE</translation>
    </message>
</context>
<context>
    <name>kalventor::shell::SchematicsWindow</name>
    <message>
        <source>Schematics</source>
        <translation>Schaltpläne</translation>
    </message>
</context>
<context>
    <name>kalventor::shell::VolumeControl</name>
    <message>
        <source>No volume control was found. Install pavucontrol (PulseAudio Volume Control) to set the volume from here.</source>
        <translation>Keine Lautstärkeregelung gefunden. Installieren Sie pavucontrol (PulseAudio Volume Control), um die Lautstärke von hier aus einzustellen.</translation>
    </message>
    <message>
        <source>The volume control %1 could not be started.</source>
        <translation>Die Lautstärkeregelung %1 konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>kalventor::sources::BeaconWindow</name>
    <message>
        <source>1000 characters max</source>
        <translation>Höchstens 1000 Zeichen</translation>
    </message>
    <message>
        <source>Pathname or filename error</source>
        <translation>Fehler im Pfad oder Dateinamen</translation>
    </message>
</context>
<context>
    <name>kalventor::training::LessonChoicePanel</name>
    <message>
        <source>The current set of lessons is: KOCH</source>
        <translation>Der aktuelle Lektionssatz ist: KOCH</translation>
    </message>
    <message>
        <source>The current set of lessons is: LOCAL</source>
        <translation>Der aktuelle Lektionssatz ist: LOCAL</translation>
    </message>
</context>
<context>
    <name>kalventor::training::tiles::TileGameWindow</name>
    <message>
        <source>Number of games played = %1</source>
        <translation>Anzahl gespielter Spiele = %1</translation>
    </message>
    <message>
        <source>Number of games won = %1</source>
        <translation>Anzahl gewonnener Spiele = %1</translation>
    </message>
    <message>
        <source>Success rate = %1%</source>
        <translation>Erfolgsquote = %1%</translation>
    </message>
    <message>
        <source>Bravo!</source>
        <translation>Bravo!</translation>
    </message>
    <message>
        <source>No more tiles to clear!</source>
        <translation>Keine Steine mehr zu entfernen!</translation>
    </message>
</context>
<context>
    <name>kalventor::transmit::PortPanel</name>
    <message>
        <source>PORTS</source>
        <translation>PORTS</translation>
    </message>
    <message>
        <source>TX &amp;Delay</source>
        <translation>TX-&amp;Verzögerung</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>KEINER</translation>
    </message>
    <message>
        <source>Enter a 4-digit hex value</source>
        <translation>Einen 4-stelligen Hexwert eingeben</translation>
    </message>
    <message>
        <source>Neg. logic</source>
        <translation>Neg. Logik</translation>
    </message>
    <message>
        <source>Other...</source>
        <translation>Andere...</translation>
    </message>
</context>
</TS>
