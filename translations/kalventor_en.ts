<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>BeaconWindow</name>
    <message>
        <source>BEACON</source>
        <translation>BEACON</translation>
    </message>
    <message>
        <source>Period (minutes)</source>
        <translation>Period (minutes)</translation>
    </message>
    <message>
        <source>Check to start the beacon</source>
        <translation>Check to start the beacon</translation>
    </message>
    <message>
        <source>TX command only when sending the beacon</source>
        <translation>TX command only when sending the beacon</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Header</translation>
    </message>
    <message>
        <source>Check to play the current time (= QTR hh:mm)</source>
        <translation>Check to play the current time (= QTR hh:mm)</translation>
    </message>
    <message>
        <source>Check boxes below to add preset messages</source>
        <translation>Check boxes below to add preset messages</translation>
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
        <translation>Text file to play (Clear if none)</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>End of Message</source>
        <translation>End of Message</translation>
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
        <translation>Smaller</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Larger</translation>
    </message>
    <message>
        <source>Line up</source>
        <translation>Line up</translation>
    </message>
    <message>
        <source>Line down</source>
        <translation>Line down</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>Page up</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>Page down</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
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
        <translation>Entry sheet</translation>
    </message>
</context>
<context>
    <name>FilePanel</name>
    <message>
        <source>Hide</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>UFT8 =&gt; ANSI</source>
        <translation>UFT8 =&gt; ANSI</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>Add noise. Click right to set level</source>
        <translation>Add noise. Click right to set level</translation>
    </message>
    <message>
        <source>Add QSB. Click right to set level</source>
        <translation>Add QSB. Click right to set level</translation>
    </message>
    <message>
        <source>Add frequency drift. Click right to set level</source>
        <translation>Add frequency drift. Click right to set level</translation>
    </message>
</context>
<context>
    <name>FilterWindow</name>
    <message>
        <source>AUDIO FILTER SETTING</source>
        <translation>AUDIO FILTER SETTING</translation>
    </message>
    <message>
        <source>Center Frequency</source>
        <translation>Center Frequency</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Bandwidth</translation>
    </message>
    <message>
        <source>Check to activate the filter</source>
        <translation>Check to activate the filter</translation>
    </message>
    <message>
        <source>Note that the filtering is applied only on the active audio channel.</source>
        <translation>Note that the filtering is applied only on the active audio channel.</translation>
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
        <translation>Other free softwares are available on my Web site.</translation>
    </message>
    <message>
        <source>Check if I am up to date</source>
        <translation>Check if I am up to date</translation>
    </message>
    <message>
        <source>Look for a new release when opening KALVENTOR.</source>
        <translation>Look for a new release when opening KALVENTOR.</translation>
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
        <translation>Instructor limitations</translation>
    </message>
    <message>
        <source>Masked file</source>
        <translation>Masked file</translation>
    </message>
    <message>
        <source>Masked random</source>
        <translation>Masked random</translation>
    </message>
    <message>
        <source>Fixed speed</source>
        <translation>Fixed speed</translation>
    </message>
    <message>
        <source>Fixed note</source>
        <translation>Fixed note</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Incorrect password</translation>
    </message>
    <message>
        <source>Please create a password to accept limitations</source>
        <translation>Please create a password to accept limitations</translation>
    </message>
    <message>
        <source>Check to inhibit Instructor mode (password required)</source>
        <translation>Check to inhibit Instructor mode (password required)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>LessonChoicePanel</name>
    <message>
        <source>Input 55 characters maximum or choose a lesson</source>
        <translation>Input 55 characters maximum or choose a lesson</translation>
    </message>
    <message>
        <source>The current set of lessons is: LOCAL</source>
        <translation>The current set of lessons is: LOCAL</translation>
    </message>
    <message>
        <source>Double-click to enter the lesson. Right click to create or to modify the selected lesson</source>
        <translation>Double-click to enter the lesson. Right click to create or to modify the selected lesson</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Set lessons</source>
        <translation>Set lessons</translation>
    </message>
    <message>
        <source>Non-Morse characters will not be played</source>
        <translation>Non-Morse characters will not be played</translation>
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
        <translation>Double-click to enter the lesson. Right click to create or to modify the selected lesson</translation>
    </message>
    <message>
        <source>Alternatively, to change the set of lessons, use menu Tools/Lesson settings</source>
        <translation>Alternatively, to change the set of lessons, use menu Tools/Lesson settings</translation>
    </message>
    <message>
        <source>More help</source>
        <translation>More help</translation>
    </message>
</context>
<context>
    <name>LessonSettingsPanel</name>
    <message>
        <source>LESSON SETTINGS</source>
        <translation>LESSON SETTINGS</translation>
    </message>
    <message>
        <source>MY LOCAL LESSONS</source>
        <translation>MY LOCAL LESSONS</translation>
    </message>
    <message>
        <source>&lt;= Choose a lesson number (1..60)</source>
        <translation>&lt;= Choose a lesson number (1..60)</translation>
    </message>
    <message>
        <source>Input 55 characters maximum and enter</source>
        <translation>Input 55 characters maximum and enter</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>After lesson number&apos;s text is entered and you exit this box, you can then use this lesson in the Quiz or Random portion</source>
        <translation>After lesson number&apos;s text is entered and you exit this box, you can then use this lesson in the Quiz or Random portion</translation>
    </message>
    <message>
        <source>Choose local lessons</source>
        <translation>Choose local lessons</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>LESSONS according to the KOCH method</source>
        <translation>LESSONS according to the KOCH method</translation>
    </message>
    <message>
        <source>Enter characters in order of learning</source>
        <translation>Enter characters in order of learning</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Note: [BT] is character = ; [AR] is character + ; [SK] is character &gt; ; [error] is character &lt;</source>
        <translation>Note: [BT] is character = ; [AR] is character + ; [SK] is character &gt; ; [error] is character &lt;</translation>
    </message>
    <message>
        <source>Choose the KOCH method</source>
        <translation>Choose the KOCH method</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>LocalCharacterPanel</name>
    <message>
        <source>LOCAL CHARACTER ENTRY</source>
        <translation>LOCAL CHARACTER ENTRY</translation>
    </message>
    <message>
        <source>&lt;= Input a printable character</source>
        <translation>&lt;= Input a printable character</translation>
    </message>
    <message>
        <source>&lt;= Input the dot/dash code</source>
        <translation>&lt;= Input the dot/dash code</translation>
    </message>
    <message>
        <source>&lt;= Comment</source>
        <translation>&lt;= Comment</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Standard characters cannot be modified</source>
        <translation>Standard characters cannot be modified</translation>
    </message>
</context>
<context>
    <name>LocalizedTexts</name>
    <message>
        <source>Replay &amp;Text</source>
        <translation>Replay &amp;Text</translation>
    </message>
    <message>
        <source>Resume &amp;Text</source>
        <translation>Resume &amp;Text</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Alternatively, to change the set of lessons, use menu Tools/Lesson settings</source>
        <translation>Alternatively, to change the set of lessons, use menu Tools/Lesson settings</translation>
    </message>
    <message>
        <source>(Equal occurrence)</source>
        <translation>(Equal occurrence)</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lesson</translation>
    </message>
    <message>
        <source>local</source>
        <translation>local</translation>
    </message>
    <message>
        <source>Word length= </source>
        <translation>Word length= </translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>Leading Vs</source>
        <translation>Leading Vs</translation>
    </message>
    <message>
        <source>No leading Vs</source>
        <translation>No leading Vs</translation>
    </message>
    <message>
        <source>Mixed Characters</source>
        <translation>Mixed Characters</translation>
    </message>
    <message>
        <source>Non-mixed characters</source>
        <translation>Non-mixed characters</translation>
    </message>
    <message>
        <source>Callsigns</source>
        <translation>Callsigns</translation>
    </message>
    <message>
        <source>Spacing between characters</source>
        <translation>Spacing between characters</translation>
    </message>
    <message>
        <source>Characters remaining </source>
        <translation>Characters remaining </translation>
    </message>
    <message>
        <source>To change the font, please set Enlarge to 100%</source>
        <translation>To change the font, please set Enlarge to 100%</translation>
    </message>
    <message>
        <source>Not enough memory !</source>
        <translation>Not enough memory !</translation>
    </message>
    <message>
        <source>Can&apos;t open the sound card !</source>
        <translation>Can&apos;t open the sound card !</translation>
    </message>
    <message>
        <source>The local characters page is full !</source>
        <translation>The local characters page is full !</translation>
    </message>
    <message>
        <source>No morse characters to play !</source>
        <translation>No morse characters to play !</translation>
    </message>
    <message>
        <source>Stop random before clearing !</source>
        <translation>Stop random before clearing !</translation>
    </message>
    <message>
        <source>Nothing to clear !</source>
        <translation>Nothing to clear !</translation>
    </message>
    <message>
        <source>Nothing to copy! Please select a text.</source>
        <translation>Nothing to copy! Please select a text.</translation>
    </message>
    <message>
        <source>The Text file must have less than 10000 lines!</source>
        <translation>The Text file must have less than 10000 lines!</translation>
    </message>
    <message>
        <source>Stop random before recording !</source>
        <translation>Stop random before recording !</translation>
    </message>
    <message>
        <source>Nothing to record !</source>
        <translation>Nothing to record !</translation>
    </message>
    <message>
        <source>Stop playing before recording !</source>
        <translation>Stop playing before recording !</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>Write error</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>Can&apos;t open the file !</translation>
    </message>
    <message>
        <source>WEB or file error</source>
        <translation>WEB or file error</translation>
    </message>
    <message>
        <source>Downloading the news...</source>
        <translation>Downloading the news...</translation>
    </message>
    <message>
        <source>Stop playing before changing sound card !</source>
        <translation>Stop playing before changing sound card !</translation>
    </message>
    <message>
        <source>Starting and ending characters must be different !</source>
        <translation>Starting and ending characters must be different !</translation>
    </message>
    <message>
        <source>You quit ! Are you sure ?</source>
        <translation>You quit ! Are you sure ?</translation>
    </message>
    <message>
        <source>This character has already a built-in Morse code. Do you confirm its creation as local ?</source>
        <translation>This character has already a built-in Morse code. Do you confirm its creation as local ?</translation>
    </message>
    <message>
        <source>This character has already a built-in Morse code. Do you confirm the creation as shortcut ?</source>
        <translation>This character has already a built-in Morse code. Do you confirm the creation as shortcut ?</translation>
    </message>
    <message>
        <source>Shortcut page is full !</source>
        <translation>Shortcut page is full !</translation>
    </message>
    <message>
        <source>This code is too long: a character is played with at most %1 dots and dashes.</source>
        <translation>This code is too long: a character is played with at most %1 dots and dashes.</translation>
    </message>
    <message>
        <source>This local character of kalventor.ini is ignored:
%1
%2</source>
        <translation>This local character of kalventor.ini is ignored:
%1
%2</translation>
    </message>
    <message>
        <source>The line is not &quot; c  code  comment&quot; for a character that is not a letter, a figure or a stop, or the character is already defined.</source>
        <translation>The line is not &quot; c  code  comment&quot; for a character that is not a letter, a figure or a stop, or the character is already defined.</translation>
    </message>
    <message>
        <source>Its code has more than %1 dots and dashes and could not be played.</source>
        <translation>Its code has more than %1 dots and dashes and could not be played.</translation>
    </message>
    <message>
        <source>There are already 26 local characters.</source>
        <translation>There are already 26 local characters.</translation>
    </message>
    <message>
        <source>Can&apos;t create kalventor.ini !</source>
        <translation>Can&apos;t create kalventor.ini !</translation>
    </message>
    <message>
        <source>Can&apos;t read kalventor.ini !
%1: %2
%3</source>
        <translation>Can&apos;t read kalventor.ini !
%1: %2
%3</translation>
    </message>
    <message>
        <source>The default settings are used and will not be saved.</source>
        <translation>The default settings are used and will not be saved.</translation>
    </message>
    <message>
        <source>The default settings are used and will be saved in %1.</source>
        <translation>The default settings are used and will be saved in %1.</translation>
    </message>
    <message>
        <source>The settings come from %1, whose folder is read-only.
They will be saved in %2.</source>
        <translation>The settings come from %1, whose folder is read-only.
They will be saved in %2.</translation>
    </message>
    <message>
        <source>WARNING : Only ASCII / ANSI files supported. If your text is UFT8, depress once the button [U&gt;A] to convert into ANSI</source>
        <translation>WARNING : Only ASCII / ANSI files supported. If your text is UFT8, depress once the button [U&gt;A] to convert into ANSI</translation>
    </message>
    <message>
        <source>Play F&amp;ile</source>
        <translation>Play F&amp;ile</translation>
    </message>
    <message>
        <source>Resume F&amp;ile</source>
        <translation>Resume F&amp;ile</translation>
    </message>
    <message>
        <source>QUIZ - Report</source>
        <translation>QUIZ - Report</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Played</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Errors</translation>
    </message>
    <message>
        <source>Success (%)</source>
        <translation>Success (%)</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Characters</translation>
    </message>
    <message>
        <source>Can&apos;t create Quiz file</source>
        <translation>Can&apos;t create Quiz file</translation>
    </message>
    <message>
        <source>These characters need more review:</source>
        <translation>These characters need more review:</translation>
    </message>
    <message>
        <source>wait</source>
        <translation>wait</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>transmit</source>
        <translation>transmit</translation>
    </message>
    <message>
        <source>end</source>
        <translation>end</translation>
    </message>
    <message>
        <source>understood</source>
        <translation>understood</translation>
    </message>
    <message>
        <source>No Joystick !</source>
        <translation>No Joystick !</translation>
    </message>
    <message>
        <source>No COM ..</source>
        <translation>No COM ..</translation>
    </message>
    <message>
        <source>No COM ...</source>
        <translation>No COM ...</translation>
    </message>
    <message>
        <source>No COM .....</source>
        <translation>No COM .....</translation>
    </message>
    <message>
        <source>No COM !</source>
        <translation>No COM !</translation>
    </message>
    <message>
        <source>Sound card error. Audio decoding unavailable. Check connections or other users then restart Kalventor</source>
        <translation>Sound card error. Audio decoding unavailable. Check connections or other users then restart Kalventor</translation>
    </message>
    <message>
        <source>When using the mouse buttons to send Morse code, the mouse cursor must remains on the KEY image</source>
        <translation>When using the mouse buttons to send Morse code, the mouse cursor must remains on the KEY image</translation>
    </message>
    <message>
        <source>Error COM</source>
        <translation>Error COM</translation>
    </message>
    <message>
        <source>Enter a VALID address as a 4 hexadecimal character string.
This address must be associated to an existing LPT port.
A non-valid address may generate a system error!
</source>
        <translation>Enter a VALID address as a 4 hexadecimal character string.
This address must be associated to an existing LPT port.
A non-valid address may generate a system error!
</translation>
    </message>
    <message>
        <source>Detected LPT ports:
</source>
        <translation>Detected LPT ports:
</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>NONE</translation>
    </message>
    <message>
        <source>LPT port address error</source>
        <translation>LPT port address error</translation>
    </message>
    <message>
        <source>CAUTION ! Your LPT port address must be valid ! KALVENTOR does not verify this address.</source>
        <translation>CAUTION ! Your LPT port address must be valid ! KALVENTOR does not verify this address.</translation>
    </message>
    <message>
        <source>You are using the latest release!</source>
        <translation>You are using the latest release!</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Real speed (wpm) = %1</source>
        <translation>Real speed (wpm) = %1</translation>
    </message>
    <message>
        <source>Spacing between characters=%1 / %2</source>
        <translation>Spacing between characters=%1 / %2</translation>
    </message>
    <message>
        <source>You answer at a speed of about %1 wpm</source>
        <translation>You answer at a speed of about %1 wpm</translation>
    </message>
    <message>
        <source>A more recent release is available. See %1</source>
        <translation>A more recent release is available. See %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Saved as %1</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; cannot be stored: only the characters of the Windows-1252 code page can be stored.</source>
        <translation>The character &quot;%1&quot; cannot be stored: only the characters of the Windows-1252 code page can be stored.</translation>
    </message>
    <message>
        <source>From your answer times you copy at about %1 wpm</source>
        <translation>From your answer times you copy at about %1 wpm</translation>
    </message>
    <message>
        <source>The settings were not saved when the program last ended.
%1</source>
        <translation>The settings were not saved when the program last ended.
%1</translation>
    </message>
    <message>
        <source>Path of the serial port:</source>
        <translation>Path of the serial port:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Enter Text</source>
        <translation>Enter Text</translation>
    </message>
    <message>
        <source>Only characters having a morse code are played</source>
        <translation>Only characters having a morse code are played</translation>
    </message>
    <message>
        <source>Clear text</source>
        <translation>Clear text</translation>
    </message>
    <message>
        <source>MSG # &gt;&gt;</source>
        <translation>MSG # &gt;&gt;</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>Replay &amp;Text</source>
        <translation>Replay &amp;Text</translation>
    </message>
    <message>
        <source>Play F&amp;ile</source>
        <translation>Play F&amp;ile</translation>
    </message>
    <message>
        <source>Continue File</source>
        <translation>Continue File</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>to open the system volume control</source>
        <translation>to open the system volume control</translation>
    </message>
    <message>
        <source>Choice</source>
        <translation>Choice</translation>
    </message>
    <message>
        <source>&amp;Alphabet</source>
        <translation>&amp;Alphabet</translation>
    </message>
    <message>
        <source>Q &amp;Codes</source>
        <translation>Q &amp;Codes</translation>
    </message>
    <message>
        <source>A&amp;bbreviations</source>
        <translation>A&amp;bbreviations</translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <translation>&amp;Random</translation>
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
        <translation>Mo&amp;nitoring</translation>
    </message>
    <message>
        <source>On air</source>
        <translation>On air</translation>
    </message>
    <message>
        <source>PTT ON when lit</source>
        <translation>PTT ON when lit</translation>
    </message>
    <message>
        <source>This is a freeware !</source>
        <translation>This is a freeware !</translation>
    </message>
    <message>
        <source>KALVENTOR - Freeware</source>
        <translation>KALVENTOR - Freeware</translation>
    </message>
    <message>
        <source>Click on the character to play</source>
        <translation>Click on the character to play</translation>
    </message>
    <message>
        <source>Click on the Q code to play</source>
        <translation>Click on the Q code to play</translation>
    </message>
    <message>
        <source>Click on the abreviation to play</source>
        <translation>Click on the abreviation to play</translation>
    </message>
    <message>
        <source>Quiz</source>
        <translation>Quiz</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Monitoring</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Random characters</source>
        <translation>&amp;Random characters</translation>
    </message>
    <message>
        <source>&amp;Word options</source>
        <translation>&amp;Word options</translation>
    </message>
    <message>
        <source>W&amp;eight dash/dot</source>
        <translation>W&amp;eight dash/dot</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Text</translation>
    </message>
    <message>
        <source>Continuous &amp;Replay</source>
        <translation>Continuous &amp;Replay</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Miscellaneous</translation>
    </message>
    <message>
        <source>RANDOM: Delay before playing :</source>
        <translation>RANDOM: Delay before playing :</translation>
    </message>
    <message>
        <source>QUIZ: Delay to play the first character</source>
        <translation>QUIZ: Delay to play the first character</translation>
    </message>
    <message>
        <source>QUIZ: Show errors and wait before resuming</source>
        <translation>QUIZ: Show errors and wait before resuming</translation>
    </message>
    <message>
        <source>MONITORING: Calibration factor if using a double key</source>
        <translation>MONITORING: Calibration factor if using a double key</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>Enlarge</translation>
    </message>
    <message>
        <source>New release available!</source>
        <translation>New release available!</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>&amp;Clear MemoRandom</source>
        <translation>&amp;Clear MemoRandom</translation>
    </message>
    <message>
        <source>&amp;Save MemoRandom as text file</source>
        <translation>&amp;Save MemoRandom as text file</translation>
    </message>
    <message>
        <source>&amp;Record MemoRandom as Wave File</source>
        <translation>&amp;Record MemoRandom as Wave File</translation>
    </message>
    <message>
        <source>&amp;Generate a quick random serial</source>
        <translation>&amp;Generate a quick random serial</translation>
    </message>
    <message>
        <source>Record Textbox as &amp;Wave File</source>
        <translation>Record Textbox as &amp;Wave File</translation>
    </message>
    <message>
        <source>Save Monitoring as &amp;text file</source>
        <translation>Save Monitoring as &amp;text file</translation>
    </message>
    <message>
        <source>Clear &amp;Monitoring</source>
        <translation>Clear &amp;Monitoring</translation>
    </message>
    <message>
        <source>Copy (CTRL+C)</source>
        <translation>Copy (CTRL+C)</translation>
    </message>
    <message>
        <source>Paste (CTRL+V)</source>
        <translation>Paste (CTRL+V)</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <translation>Stay on Top</translation>
    </message>
    <message>
        <source>L&amp;ocal characters</source>
        <translation>L&amp;ocal characters</translation>
    </message>
    <message>
        <source>S&amp;hortcuts</source>
        <translation>S&amp;hortcuts</translation>
    </message>
    <message>
        <source>&amp;Lesson settings</source>
        <translation>&amp;Lesson settings</translation>
    </message>
    <message>
        <source>Local messages</source>
        <translation>Local messages</translation>
    </message>
    <message>
        <source>Beacon</source>
        <translation>Beacon</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Add &amp;VVVVV</source>
        <translation>Add &amp;VVVVV</translation>
    </message>
    <message>
        <source>&amp;Non-mixed characters</source>
        <translation>&amp;Non-mixed characters</translation>
    </message>
    <message>
        <source>C&amp;allsigns</source>
        <translation>C&amp;allsigns</translation>
    </message>
    <message>
        <source>Always hide when playing</source>
        <translation>Always hide when playing</translation>
    </message>
    <message>
        <source>Lowercase</source>
        <translation>Lowercase</translation>
    </message>
    <message>
        <source>&amp;Spacing between characters</source>
        <translation>&amp;Spacing between characters</translation>
    </message>
    <message>
        <source>Spacing between &amp;words</source>
        <translation>Spacing between &amp;words</translation>
    </message>
    <message>
        <source>&amp;Delayed Play</source>
        <translation>&amp;Delayed Play</translation>
    </message>
    <message>
        <source>&amp;Masked text</source>
        <translation>&amp;Masked text</translation>
    </message>
    <message>
        <source>QR&amp;I (Pitch)</source>
        <translation>QR&amp;I (Pitch)</translation>
    </message>
    <message>
        <source>QR&amp;N (noise) settings</source>
        <translation>QR&amp;N (noise) settings</translation>
    </message>
    <message>
        <source>QS&amp;B setting</source>
        <translation>QS&amp;B setting</translation>
    </message>
    <message>
        <source>QR&amp;H settings</source>
        <translation>QR&amp;H settings</translation>
    </message>
    <message>
        <source>&amp;Audio filter (Monitoring)</source>
        <translation>&amp;Audio filter (Monitoring)</translation>
    </message>
    <message>
        <source>Instructor limitations</source>
        <translation>Instructor limitations</translation>
    </message>
    <message>
        <source>The Enter key stops Random and Quiz</source>
        <translation>The Enter key stops Random and Quiz</translation>
    </message>
    <message>
        <source>Play system sound when Random or Quiz stop</source>
        <translation>Play system sound when Random or Quiz stop</translation>
    </message>
    <message>
        <source>&amp;Hide hints</source>
        <translation>&amp;Hide hints</translation>
    </message>
    <message>
        <source>Always show the entry &amp;sheet</source>
        <translation>Always show the entry &amp;sheet</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>RANDOM: Enable Replay with right-click on Play</source>
        <translation>RANDOM: Enable Replay with right-click on Play</translation>
    </message>
    <message>
        <source>FILE: Add a space at the end of each line</source>
        <translation>FILE: Add a space at the end of each line</translation>
    </message>
    <message>
        <source>FILE: On opening, change starting position by click</source>
        <translation>FILE: On opening, change starting position by click</translation>
    </message>
    <message>
        <source>FILE: Download AFP news when choosing the &quot;AFP_News_XX&quot; file</source>
        <translation>FILE: Download AFP news when choosing the &quot;AFP_News_XX&quot; file</translation>
    </message>
    <message>
        <source>QUIZ: Equal occurrence of each character</source>
        <translation>QUIZ: Equal occurrence of each character</translation>
    </message>
    <message>
        <source>QUIZ: Replay last erroneous character</source>
        <translation>QUIZ: Replay last erroneous character</translation>
    </message>
    <message>
        <source>QUIZ: Hide the Kalventor report when playing</source>
        <translation>QUIZ: Hide the Kalventor report when playing</translation>
    </message>
    <message>
        <source>MONITORING: Text control for kids</source>
        <translation>MONITORING: Text control for kids</translation>
    </message>
    <message>
        <source>MONITORING: The Error code (HH) is active</source>
        <translation>MONITORING: The Error code (HH) is active</translation>
    </message>
    <message>
        <source>MONITORING: Unlimited dash duration if CTRL or single key</source>
        <translation>MONITORING: Unlimited dash duration if CTRL or single key</translation>
    </message>
    <message>
        <source>MONITORING: Special characters displayed as ANSI characters</source>
        <translation>MONITORING: Special characters displayed as ANSI characters</translation>
    </message>
    <message>
        <source>MONITORING: Special characters displayed as text</source>
        <translation>MONITORING: Special characters displayed as text</translation>
    </message>
    <message>
        <source>MONITORING: Local characters displayed as text</source>
        <translation>MONITORING: Local characters displayed as text</translation>
    </message>
    <message>
        <source>MONITORING: Click filtering (wrt sound card)</source>
        <translation>MONITORING: Click filtering (wrt sound card)</translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation>&amp;Port</translation>
    </message>
    <message>
        <source>&amp;Sound card</source>
        <translation>&amp;Sound card</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Entertainment</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Schematics</source>
        <translation>Schematics</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Check for a new release when opening KALVENTOR</source>
        <translation>Check for a new release when opening KALVENTOR</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Next lesson page</source>
        <translation>Next lesson page</translation>
    </message>
    <message>
        <source>Previous lesson page</source>
        <translation>Previous lesson page</translation>
    </message>
    <message>
        <source>&amp;Letters</source>
        <translation>&amp;Letters</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>&amp;Figures</translation>
    </message>
    <message>
        <source>&amp;Stops</source>
        <translation>&amp;Stops</translation>
    </message>
    <message>
        <source>L&amp;ocal</source>
        <translation>L&amp;ocal</translation>
    </message>
    <message>
        <source>L&amp;etters + Figures</source>
        <translation>L&amp;etters + Figures</translation>
    </message>
    <message>
        <source>&amp;Chosen characters</source>
        <translation>&amp;Chosen characters</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;All</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Vocabulary</translation>
    </message>
    <message>
        <source>&amp;2-character length</source>
        <translation>&amp;2-character length</translation>
    </message>
    <message>
        <source>&amp;3-character length</source>
        <translation>&amp;3-character length</translation>
    </message>
    <message>
        <source>&amp;4-character length</source>
        <translation>&amp;4-character length</translation>
    </message>
    <message>
        <source>&amp;5-character length</source>
        <translation>&amp;5-character length</translation>
    </message>
    <message>
        <source>&amp;6-character length</source>
        <translation>&amp;6-character length</translation>
    </message>
    <message>
        <source>&amp;7-character length</source>
        <translation>&amp;7-character length</translation>
    </message>
    <message>
        <source>&amp;8-character length</source>
        <translation>&amp;8-character length</translation>
    </message>
    <message>
        <source>&amp;Random length (2 to 8)</source>
        <translation>&amp;Random length (2 to 8)</translation>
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
        <translation>Standby 1 s</translation>
    </message>
    <message>
        <source>Standby 10 s</source>
        <translation>Standby 10 s</translation>
    </message>
    <message>
        <source>Standby 1 min</source>
        <translation>Standby 1 min</translation>
    </message>
    <message>
        <source>Standby 5 min</source>
        <translation>Standby 5 min</translation>
    </message>
</context>
<context>
    <name>MaskedTextPanel</name>
    <message>
        <source>MASKED TEXT DELIMITORS</source>
        <translation>MASKED TEXT DELIMITORS</translation>
    </message>
    <message>
        <source>&lt;=  Input starting character</source>
        <translation>&lt;=  Input starting character</translation>
    </message>
    <message>
        <source>&lt;=  Input ending character</source>
        <translation>&lt;=  Input ending character</translation>
    </message>
    <message>
        <source>Texts will be ignored between those two characters</source>
        <translation>Texts will be ignored between those two characters</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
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
        <translation>Do not show this warning anymore</translation>
    </message>
</context>
<context>
    <name>MessagePanel</name>
    <message>
        <source>   LOCAL MESSAGES</source>
        <translation>   LOCAL MESSAGES</translation>
    </message>
    <message>
        <source>Click to send this message</source>
        <translation>Click to send this message</translation>
    </message>
</context>
<context>
    <name>MonitorInfoWindow</name>
    <message>
        <source>MONITORING</source>
        <translation>MONITORING</translation>
    </message>
    <message>
        <source>Choose keyer port with menu Port</source>
        <translation>Choose keyer port with menu Port</translation>
    </message>
    <message>
        <source>If MOUSE, mouse pointer on the keyer icon down-left</source>
        <translation>If MOUSE, mouse pointer on the keyer icon down-left</translation>
    </message>
    <message>
        <source>If CTRL, click in the text box first: the CTRL key works while it has the focus</source>
        <translation>If CTRL, click in the text box first: the CTRL key works while it has the focus</translation>
    </message>
    <message>
        <source>If COM, click the &quot;ptt&quot; button so that DTR/RTS supply +12 V where your key needs it</source>
        <translation>If COM, click the &quot;ptt&quot; button so that DTR/RTS supply +12 V where your key needs it</translation>
    </message>
    <message>
        <source>Adjust speed by comparing your dot and the E dot from keyboard</source>
        <translation>Adjust speed by comparing your dot and the E dot from keyboard</translation>
    </message>
    <message>
        <source>&quot;?&quot; is a dot that is too long or a dash that is too short, &quot;!&quot; a dash that is too long</source>
        <translation>&quot;?&quot; is a dot that is too long or a dash that is too short, &quot;!&quot; a dash that is too long</translation>
    </message>
    <message>
        <source>More help</source>
        <translation>More help</translation>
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
        <translation>Audio decoding</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>LEFT</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <translation>RIGHT</translation>
    </message>
    <message>
        <source>Decoder threshold</source>
        <translation>Decoder threshold</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Audio Filter</source>
        <translation>Audio Filter</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Single key</source>
        <translation>Single key</translation>
    </message>
    <message>
        <source>Dual key normal</source>
        <translation>Dual key normal</translation>
    </message>
    <message>
        <source>Dual key reverse</source>
        <translation>Dual key reverse</translation>
    </message>
    <message>
        <source>KEYER port</source>
        <translation>KEYER port</translation>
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
        <translation>KEY</translation>
    </message>
    <message>
        <source>UpperCase</source>
        <translation>UpperCase</translation>
    </message>
    <message>
        <source>Clear monitoring</source>
        <translation>Clear monitoring</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>DTR/RTS supply</source>
        <translation>DTR/RTS supply</translation>
    </message>
    <message>
        <source>Keying hints</source>
        <translation>Keying hints</translation>
    </message>
    <message>
        <source>for kids</source>
        <translation>for kids</translation>
    </message>
</context>
<context>
    <name>PortDiscovery</name>
    <message>
        <source>%1 is not a terminal device</source>
        <translation>%1 is not a terminal device</translation>
    </message>
    <message>
        <source>%1 is the system console</source>
        <translation>%1 is the system console</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>QuizPanel</name>
    <message>
        <source>Listen and type your answer</source>
        <translation>Listen and type your answer</translation>
    </message>
    <message>
        <source>The current lesson is : </source>
        <translation>The current lesson is : </translation>
    </message>
    <message>
        <source>Click on white box above to choose lesson or use Menu Options/Random characters</source>
        <translation>Click on white box above to choose lesson or use Menu Options/Random characters</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>PLAY</translation>
    </message>
    <message>
        <source>Menu Options/Miscellaneous/QUIZ: to set the delay to play the first character</source>
        <translation>Menu Options/Miscellaneous/QUIZ: to set the delay to play the first character</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>to Stop Quiz</source>
        <translation>to Stop Quiz</translation>
    </message>
    <message>
        <source>&amp;Mark</source>
        <translation>&amp;Mark</translation>
    </message>
    <message>
        <source>Shorten delay</source>
        <translation>Shorten delay</translation>
    </message>
    <message>
        <source>Shorten delay when answer is given</source>
        <translation>Shorten delay when answer is given</translation>
    </message>
    <message>
        <source>Variable speed</source>
        <translation>Variable speed</translation>
    </message>
    <message>
        <source>Variable delay</source>
        <translation>Variable delay</translation>
    </message>
    <message>
        <source>Kalventor report</source>
        <translation>Kalventor report</translation>
    </message>
    <message>
        <source>Click the image to hide it or to show it</source>
        <translation>Click the image to hide it or to show it</translation>
    </message>
    <message>
        <source>Proficiency Score
(Click to hide)</source>
        <translation>Proficiency Score
(Click to hide)</translation>
    </message>
    <message>
        <source>These characters need more review:</source>
        <translation>These characters need more review:</translation>
    </message>
    <message>
        <source>Clear report</source>
        <translation>Clear report</translation>
    </message>
    <message>
        <source>Detailed report</source>
        <translation>Detailed report</translation>
    </message>
</context>
<context>
    <name>QuizReportWindow</name>
    <message>
        <source>QUIZ - Report</source>
        <translation>QUIZ - Report</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>RandomPanel</name>
    <message>
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Number of characters</source>
        <translation>Number of characters</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Clear MemoRandom</source>
        <translation>Clear MemoRandom</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Show entry sheet</source>
        <translation>Show entry sheet</translation>
    </message>
    <message>
        <source>Add noise. Click right to set level</source>
        <translation>Add noise. Click right to set level</translation>
    </message>
    <message>
        <source>Add QSB. Click right to set level</source>
        <translation>Add QSB. Click right to set level</translation>
    </message>
    <message>
        <source>Add frequency drift. Click right to set level</source>
        <translation>Add frequency drift. Click right to set level</translation>
    </message>
</context>
<context>
    <name>RecordingPanel</name>
    <message>
        <source>RECORDING AS WAVE FILE</source>
        <translation>RECORDING AS WAVE FILE</translation>
    </message>
    <message>
        <source>The Wave File Size will be about</source>
        <translation>The Wave File Size will be about</translation>
    </message>
    <message>
        <source>Do you want to record anyway ?</source>
        <translation>Do you want to record anyway ?</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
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
        <translation>Stereo 8 bits</translation>
    </message>
    <message>
        <source>Stereo 16 bits</source>
        <translation>Stereo 16 bits</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>Sampling rate</translation>
    </message>
    <message>
        <source>Also write an MP3 file beside the WAV file</source>
        <translation>Also write an MP3 file beside the WAV file</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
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
        <translation>to be cont&apos;d on next page</translation>
    </message>
    <message>
        <source>LETTERS</source>
        <translation>LETTERS</translation>
    </message>
    <message>
        <source>=======</source>
        <comment>under LETTERS</comment>
        <translation>=======</translation>
    </message>
    <message>
        <source>FIGURES</source>
        <translation>FIGURES</translation>
    </message>
    <message>
        <source>=======</source>
        <comment>under FIGURES</comment>
        <translation>=======</translation>
    </message>
    <message>
        <source>STOPS</source>
        <translation>STOPS</translation>
    </message>
    <message>
        <source>=====</source>
        <comment>under STOPS</comment>
        <translation>=====</translation>
    </message>
    <message>
        <source>(End of message)</source>
        <translation>(End of message)</translation>
    </message>
    <message>
        <source>SPECIALS CHARACTERS</source>
        <translation>SPECIALS CHARACTERS</translation>
    </message>
    <message>
        <source>==================</source>
        <comment>under SPECIALS CHARACTERS</comment>
        <translation>==================</translation>
    </message>
    <message>
        <source>(Transmit &quot;(&quot;)</source>
        <translation>(Transmit &quot;(&quot;)</translation>
    </message>
    <message>
        <source>(Wait &quot;&amp;&quot;)</source>
        <translation>(Wait &quot;&amp;&quot;)</translation>
    </message>
    <message>
        <source>(Error &quot;&lt;&quot;)</source>
        <translation>(Error &quot;&lt;&quot;)</translation>
    </message>
    <message>
        <source>(End of work &quot;&gt;&quot;)</source>
        <translation>(End of work &quot;&gt;&quot;)</translation>
    </message>
    <message>
        <source>(Understood  )</source>
        <translation>(Understood  )</translation>
    </message>
    <message>
        <source>LOCAL CHARACTERS</source>
        <translation>LOCAL CHARACTERS</translation>
    </message>
    <message>
        <source>================</source>
        <comment>under LOCAL CHARACTERS</comment>
        <translation>================</translation>
    </message>
    <message>
        <source>see Tools/Local characters</source>
        <translation>see Tools/Local characters</translation>
    </message>
    <message>
        <source>SHORTCUTS</source>
        <translation>SHORTCUTS</translation>
    </message>
    <message>
        <source>=========</source>
        <comment>under SHORTCUTS</comment>
        <translation>=========</translation>
    </message>
    <message>
        <source>see Tools/Shortcuts</source>
        <translation>see Tools/Shortcuts</translation>
    </message>
    <message>
        <source>to Send location or station name</source>
        <comment>QRA</comment>
        <translation>to Send location or station name</translation>
    </message>
    <message>
        <source>to Send Distance between stations</source>
        <comment>QRB</comment>
        <translation>to Send Distance between stations</translation>
    </message>
    <message>
        <source>to send Frequency value</source>
        <comment>QRG</comment>
        <translation>to send Frequency value</translation>
    </message>
    <message>
        <source>to Inform that Frequency Drift occurs</source>
        <comment>QRH</comment>
        <translation>to Inform that Frequency Drift occurs</translation>
    </message>
    <message>
        <source>to Send Signal tonality</source>
        <comment>QRI</comment>
        <translation>to Send Signal tonality</translation>
    </message>
    <message>
        <source>to Send Signal Intelligibility value</source>
        <comment>QRK</comment>
        <translation>to Send Signal Intelligibility value</translation>
    </message>
    <message>
        <source>to be Busy</source>
        <comment>QRL</comment>
        <translation>to be Busy</translation>
    </message>
    <message>
        <source>to be Interfered</source>
        <comment>QRM</comment>
        <translation>to be Interfered</translation>
    </message>
    <message>
        <source>to be Troubled with Static</source>
        <comment>QRN</comment>
        <translation>to be Troubled with Static</translation>
    </message>
    <message>
        <source>to Increase power</source>
        <comment>QRO</comment>
        <translation>to Increase power</translation>
    </message>
    <message>
        <source>to Decrease power</source>
        <comment>QRP</comment>
        <translation>to Decrease power</translation>
    </message>
    <message>
        <source>to Send faster</source>
        <comment>QRQ</comment>
        <translation>to Send faster</translation>
    </message>
    <message>
        <source>to Send more slowly</source>
        <comment>QRS</comment>
        <translation>to Send more slowly</translation>
    </message>
    <message>
        <source>to Stop sending</source>
        <comment>QRT</comment>
        <translation>to Stop sending</translation>
    </message>
    <message>
        <source>to Inform if anything is to be sent</source>
        <comment>QRU</comment>
        <translation>to Inform if anything is to be sent</translation>
    </message>
    <message>
        <source>to be Ready</source>
        <comment>QRV</comment>
        <translation>to be Ready</translation>
    </message>
    <message>
        <source>to Call later</source>
        <comment>QRX</comment>
        <translation>to Call later</translation>
    </message>
    <message>
        <source>to Send Station Call</source>
        <comment>QRZ</comment>
        <translation>to Send Station Call</translation>
    </message>
    <message>
        <source>to Send Signal Strength value</source>
        <comment>QSA</comment>
        <translation>to Send Signal Strength value</translation>
    </message>
    <message>
        <source>to Inform that Fading occurs</source>
        <comment>QSB</comment>
        <translation>to Inform that Fading occurs</translation>
    </message>
    <message>
        <source>to Inform of bad Keying</source>
        <comment>QSD</comment>
        <translation>to Inform of bad Keying</translation>
    </message>
    <message>
        <source>to Listen between signals</source>
        <comment>QSK</comment>
        <translation>to Listen between signals</translation>
    </message>
    <message>
        <source>to Acknowledge</source>
        <comment>QSL</comment>
        <translation>to Acknowledge</translation>
    </message>
    <message>
        <source>to Communicate on the air</source>
        <comment>QSO</comment>
        <translation>to Communicate on the air</translation>
    </message>
    <message>
        <source>to Relay the communication</source>
        <comment>QSP</comment>
        <translation>to Relay the communication</translation>
    </message>
    <message>
        <source>to Transmit on the same frequency</source>
        <comment>QSU</comment>
        <translation>to Transmit on the same frequency</translation>
    </message>
    <message>
        <source>to Send a series of letter V</source>
        <comment>QSV</comment>
        <translation>to Send a series of letter V</translation>
    </message>
    <message>
        <source>to Transmit on an other frequency</source>
        <comment>QSY</comment>
        <translation>to Transmit on an other frequency</translation>
    </message>
    <message>
        <source>to Send Geographical position</source>
        <comment>QTH</comment>
        <translation>to Send Geographical position</translation>
    </message>
    <message>
        <source>to Send Time</source>
        <comment>QTR</comment>
        <translation>to Send Time</translation>
    </message>
    <message>
        <source>about</source>
        <comment>ABT</comment>
        <translation>about</translation>
    </message>
    <message>
        <source>antenna</source>
        <comment>ANT</comment>
        <translation>antenna</translation>
    </message>
    <message>
        <source>QSL bureau</source>
        <comment>BURO</comment>
        <translation>QSL bureau</translation>
    </message>
    <message>
        <source>confirm</source>
        <comment>CFM</comment>
        <translation>confirm</translation>
    </message>
    <message>
        <source>cloudy</source>
        <comment>CLDY</comment>
        <translation>cloudy</translation>
    </message>
    <message>
        <source>clear</source>
        <comment>CLR</comment>
        <translation>clear</translation>
    </message>
    <message>
        <source>seek you, call</source>
        <comment>CQ</comment>
        <translation>seek you, call</translation>
    </message>
    <message>
        <source>see you later</source>
        <comment>CUL</comment>
        <translation>see you later</translation>
    </message>
    <message>
        <source>dear</source>
        <comment>DR</comment>
        <translation>dear</translation>
    </message>
    <message>
        <source>long distance</source>
        <comment>DX</comment>
        <translation>long distance</translation>
    </message>
    <message>
        <source>fine business</source>
        <comment>FB</comment>
        <translation>fine business</translation>
    </message>
    <message>
        <source>for</source>
        <comment>FER</comment>
        <translation>for</translation>
    </message>
    <message>
        <source>good afternoon</source>
        <comment>GA</comment>
        <translation>good afternoon</translation>
    </message>
    <message>
        <source>good bye</source>
        <comment>GB</comment>
        <translation>good bye</translation>
    </message>
    <message>
        <source>good day or good</source>
        <comment>GD</comment>
        <translation>good day or good</translation>
    </message>
    <message>
        <source>good evening</source>
        <comment>GE</comment>
        <translation>good evening</translation>
    </message>
    <message>
        <source>good luck</source>
        <comment>GL</comment>
        <translation>good luck</translation>
    </message>
    <message>
        <source>good morning</source>
        <comment>GM</comment>
        <translation>good morning</translation>
    </message>
    <message>
        <source>good night</source>
        <comment>GN</comment>
        <translation>good night</translation>
    </message>
    <message>
        <source>ground plane</source>
        <comment>GP</comment>
        <translation>ground plane</translation>
    </message>
    <message>
        <source>hope</source>
        <comment>HPE</comment>
        <translation>hope</translation>
    </message>
    <message>
        <source>hope see you again</source>
        <comment>HPECUAGN</comment>
        <translation>hope see you again</translation>
    </message>
    <message>
        <source>hope see you later</source>
        <comment>HPECUL</comment>
        <translation>hope see you later</translation>
    </message>
    <message>
        <source>how</source>
        <comment>HW</comment>
        <translation>how</translation>
    </message>
    <message>
        <source>long wire</source>
        <comment>LW</comment>
        <translation>long wire</translation>
    </message>
    <message>
        <source>many</source>
        <comment>MNI</comment>
        <translation>many</translation>
    </message>
    <message>
        <source>near or serial number</source>
        <comment>NR</comment>
        <translation>near or serial number</translation>
    </message>
    <message>
        <source>old man</source>
        <comment>OM</comment>
        <translation>old man</translation>
    </message>
    <message>
        <source>please</source>
        <comment>PSE</comment>
        <translation>please</translation>
    </message>
    <message>
        <source>power</source>
        <comment>PWR</comment>
        <translation>power</translation>
    </message>
    <message>
        <source>roger, OK</source>
        <comment>R</comment>
        <translation>roger, OK</translation>
    </message>
    <message>
        <source>running</source>
        <comment>RIG</comment>
        <translation>running</translation>
    </message>
    <message>
        <source>repeat</source>
        <comment>RPT</comment>
        <translation>repeat</translation>
    </message>
    <message>
        <source>repeat all after</source>
        <comment>RPT AA</comment>
        <translation>repeat all after</translation>
    </message>
    <message>
        <source>repeat all before</source>
        <comment>RPT AB</comment>
        <translation>repeat all before</translation>
    </message>
    <message>
        <source>report</source>
        <comment>RPRT</comment>
        <translation>report</translation>
    </message>
    <message>
        <source>signal report</source>
        <comment>RST</comment>
        <translation>signal report</translation>
    </message>
    <message>
        <source>receiver</source>
        <comment>RX</comment>
        <translation>receiver</translation>
    </message>
    <message>
        <source>station</source>
        <comment>STN</comment>
        <translation>station</translation>
    </message>
    <message>
        <source>temperature</source>
        <comment>TEMP</comment>
        <translation>temperature</translation>
    </message>
    <message>
        <source>thanks</source>
        <comment>TKS</comment>
        <translation>thanks</translation>
    </message>
    <message>
        <source>thank you</source>
        <comment>TU</comment>
        <translation>thank you</translation>
    </message>
    <message>
        <source>transmitter</source>
        <comment>TX</comment>
        <translation>transmitter</translation>
    </message>
    <message>
        <source>your</source>
        <comment>UR</comment>
        <translation>your</translation>
    </message>
    <message>
        <source>very</source>
        <comment>VY</comment>
        <translation>very</translation>
    </message>
    <message>
        <source>weather</source>
        <comment>WX</comment>
        <translation>weather</translation>
    </message>
    <message>
        <source>ex-young lady, wife</source>
        <comment>XYL</comment>
        <translation>ex-young lady, wife</translation>
    </message>
    <message>
        <source>young lady</source>
        <comment>YL</comment>
        <translation>young lady</translation>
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
        <translation>beaucoup (many)</translation>
    </message>
    <message>
        <source>bonjour (good morning)</source>
        <comment>BJR</comment>
        <translation>bonjour (good morning)</translation>
    </message>
    <message>
        <source>bonsoir (good evening)</source>
        <comment>BSR</comment>
        <translation>bonsoir (good evening)</translation>
    </message>
    <message>
        <source>département (DDFM department)</source>
        <comment>DPT</comment>
        <translation>département (DDFM department)</translation>
    </message>
    <message>
        <source>merci (thank you)</source>
        <comment>MCI</comment>
        <translation>merci (thank you)</translation>
    </message>
    <message>
        <source>pour (for)</source>
        <comment>PR</comment>
        <translation>pour (for)</translation>
    </message>
    <message>
        <source>s&apos;il vous plait (please)</source>
        <comment>SVP</comment>
        <translation>s&apos;il vous plait (please)</translation>
    </message>
    <message>
        <source>ABBREVIATIONS</source>
        <translation>ABBREVIATIONS</translation>
    </message>
    <message>
        <source>=============</source>
        <comment>under ABBREVIATIONS</comment>
        <translation>=============</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>----------</source>
        <comment>under English</comment>
        <translation>----------</translation>
    </message>
    <message>
        <source>French (English)</source>
        <translation>French (English)</translation>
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
        <translation>SHORTCUT PROCESSING</translation>
    </message>
    <message>
        <source>Input a printable character</source>
        <translation>Input a printable character</translation>
    </message>
    <message>
        <source>Input the associated text (max 36)</source>
        <translation>Input the associated text (max 36)</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Standard &amp; local characters cannot be shortcuts</source>
        <translation>Standard &amp; local characters cannot be shortcuts</translation>
    </message>
</context>
<context>
    <name>SoundCardPanel</name>
    <message>
        <source>CHOOSE THE SOUND CARD</source>
        <translation>CHOOSE THE SOUND CARD</translation>
    </message>
    <message>
        <source>Let Windows choose the Sound card</source>
        <translation>Let Windows choose the Sound card</translation>
    </message>
    <message>
        <source>I choose my Sound card</source>
        <translation>I choose my Sound card</translation>
    </message>
    <message>
        <source>Record inputs</source>
        <translation>Record inputs</translation>
    </message>
    <message>
        <source>Playback outputs</source>
        <translation>Playback outputs</translation>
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
        <translation>Number of spaces between characters (one space = 3 dots)</translation>
    </message>
    <message>
        <source>Number of spaces between words (one space= 7 dots)</source>
        <translation>Number of spaces between words (one space= 7 dots)</translation>
    </message>
    <message>
        <source>Fine adjustment (0..6 dots)</source>
        <translation>Fine adjustment (0..6 dots)</translation>
    </message>
    <message>
        <source>Leading spaces before playing the character for synchronized keying</source>
        <translation>Leading spaces before playing the character for synchronized keying</translation>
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
        <translation>Quadrillo, the Mahjong for the Morse code</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Restart this game</source>
        <translation>Restart this game</translation>
    </message>
    <message>
        <source>Solve this game</source>
        <translation>Solve this game</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Suggestion</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Background color</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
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
        <translation>Text file (*.txt)</translation>
    </message>
</context>
<context>
    <name>kalventor::audio::DriftPictureWindow</name>
    <message>
        <source>dF Hz / character</source>
        <translation>dF Hz / character</translation>
    </message>
</context>
<context>
    <name>kalventor::audio::FadingWindow</name>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Slow</translation>
    </message>
</context>
<context>
    <name>kalventor::audio::PitchWindow</name>
    <message>
        <source>Harmonic Tone</source>
        <translation>Harmonic Tone</translation>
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
        <translation>KEYER COM</translation>
    </message>
    <message>
        <source>DOT</source>
        <translation>DOT</translation>
    </message>
    <message>
        <source>DASH / Straight key</source>
        <translation>DASH / Straight key</translation>
    </message>
    <message>
        <source>POWER (on button)</source>
        <translation>POWER (on button)</translation>
    </message>
    <message>
        <source>DTR/RTS supply</source>
        <translation>DTR/RTS supply</translation>
    </message>
</context>
<context>
    <name>kalventor::shell::HelpViewer</name>
    <message>
        <source>The help file %1 is missing. It was looked for in: %2. Reinstall Kalventor to get it back.</source>
        <translation>The help file %1 is missing. It was looked for in: %2. Reinstall Kalventor to get it back.</translation>
    </message>
    <message>
        <source>The help file %1 cannot be read.</source>
        <translation>The help file %1 cannot be read.</translation>
    </message>
</context>
<context>
    <name>kalventor::shell::HelpWindow</name>
    <message>
        <source>Kalventor help</source>
        <translation>Kalventor help</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>kalventor::shell::InfoWindow</name>
    <message>
        <source>Internet failure !</source>
        <translation>Internet failure !</translation>
    </message>
</context>
<context>
    <name>kalventor::shell::MainWindow</name>
    <message>
        <source>%1 - THE  MORSE  CODE  TEACHER  &amp;  TRAINER</source>
        <comment>the window caption; %1 is the program&apos;s name and release</comment>
        <translation>%1 - THE  MORSE  CODE  TEACHER  &amp;  TRAINER</translation>
    </message>
</context>
<context>
    <name>kalventor::shell::SchematicsWindow</name>
    <message>
        <source>Schematics</source>
        <translation>Schematics</translation>
    </message>
</context>
<context>
    <name>kalventor::shell::VolumeControl</name>
    <message>
        <source>No volume control was found. Install pavucontrol (PulseAudio Volume Control) to set the volume from here.</source>
        <translation>No volume control was found. Install pavucontrol (PulseAudio Volume Control) to set the volume from here.</translation>
    </message>
    <message>
        <source>The volume control %1 could not be started.</source>
        <translation>The volume control %1 could not be started.</translation>
    </message>
</context>
<context>
    <name>kalventor::sources::BeaconWindow</name>
    <message>
        <source>1000 characters max</source>
        <translation>1000 characters max</translation>
    </message>
    <message>
        <source>Pathname or filename error</source>
        <translation>Pathname or filename error</translation>
    </message>
</context>
<context>
    <name>kalventor::training::LessonChoicePanel</name>
    <message>
        <source>The current set of lessons is: KOCH</source>
        <translation>The current set of lessons is: KOCH</translation>
    </message>
    <message>
        <source>The current set of lessons is: LOCAL</source>
        <translation>The current set of lessons is: LOCAL</translation>
    </message>
</context>
<context>
    <name>kalventor::training::tiles::TileGameWindow</name>
    <message>
        <source>Number of games played = %1</source>
        <translation>Number of games played = %1</translation>
    </message>
    <message>
        <source>Number of games won = %1</source>
        <translation>Number of games won = %1</translation>
    </message>
    <message>
        <source>Success rate = %1%</source>
        <translation>Success rate = %1%</translation>
    </message>
    <message>
        <source>Bravo!</source>
        <translation>Bravo!</translation>
    </message>
    <message>
        <source>No more tiles to clear!</source>
        <translation>No more tiles to clear!</translation>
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
        <translation>TX &amp;Delay</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>NONE</translation>
    </message>
    <message>
        <source>Enter a 4-digit hex value</source>
        <translation>Enter a 4-digit hex value</translation>
    </message>
    <message>
        <source>Neg. logic</source>
        <translation>Neg. logic</translation>
    </message>
    <message>
        <source>Other...</source>
        <translation>Other...</translation>
    </message>
</context>
</TS>
