<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>DesignFileTexts</name>
    <message>
        <source>Der Entwurf %1 lässt sich nicht öffnen:
%2</source>
        <translation>The design %1 cannot be opened:
%2</translation>
    </message>
    <message>
        <source>Der Entwurf lässt sich nicht als %1 speichern:
%2</source>
        <translation>The design cannot be saved as %1:
%2</translation>
    </message>
</context>
<context>
    <name>Ferolan</name>
    <message>
        <source>Rechenfehler bei %1: %2</source>
        <translation>Arithmetic error at %1: %2</translation>
    </message>
    <message>
        <source>Division durch Null</source>
        <translation>division by zero</translation>
    </message>
    <message>
        <source>kein Zahlenwert</source>
        <translation>no numeric result</translation>
    </message>
    <message>
        <source>Überlauf</source>
        <translation>overflow</translation>
    </message>
    <message>
        <source>Fehler: Minimale Eingangspannung &gt; maximale Eingangsspannung</source>
        <translation>Error: minimum input voltage &gt; maximum input voltage</translation>
    </message>
    <message>
        <source>Fehler bei Spannungseingabe</source>
        <translation>Error in the voltages entered</translation>
    </message>
    <message>
        <source>Fehler: Tastverhältnis Ton/(Ton+Toff) &gt; 0,857</source>
        <translation>Error: duty cycle Ton/(Ton+Toff) &gt; 0.857</translation>
    </message>
    <message>
        <source>Hinweis: Peakcurrent &gt; 1,5A</source>
        <translation>Note: peak current &gt; 1.5 A</translation>
    </message>
    <message>
        <source>Spitzenstrom des Schalters bei minimaler Eingangsspannung</source>
        <translation>Switch peak current at the minimum input voltage</translation>
    </message>
    <message>
        <source>Mittelwert des Schalterstroms</source>
        <translation>Average switch current</translation>
    </message>
    <message>
        <source>Effektivwert des Schalterstroms</source>
        <translation>RMS switch current</translation>
    </message>
    <message>
        <source>Sperrspannung am Schalter des MC34063</source>
        <translation>Off-state voltage across the MC34063 switch</translation>
    </message>
    <message>
        <source>Sperrspannung am externen PNP-Transistor</source>
        <translation>Off-state voltage across the external PNP transistor</translation>
    </message>
    <message>
        <source>Effektivwert des Spulenstroms</source>
        <translation>RMS inductor current</translation>
    </message>
    <message>
        <source>Sperrspannung der Diode D1 am Eingang</source>
        <translation>Reverse voltage of diode D1 at the input</translation>
    </message>
    <message>
        <source>Sperrspannung der Diode D2 am Ausgang</source>
        <translation>Reverse voltage of diode D2 at the output</translation>
    </message>
    <message>
        <source>Verlustleistung in Rsc im Betrieb</source>
        <translation>Power dissipated in Rsc in operation</translation>
    </message>
    <message>
        <source>Restwelligkeit mit dem gewählten Ausgangskondensator, ohne dessen ESR</source>
        <translation>Ripple with the chosen output capacitor, without its ESR</translation>
    </message>
    <message>
        <source>Effektivwert des Wechselstroms im Ausgangskondensator</source>
        <translation>RMS ripple current in the output capacitor</translation>
    </message>
    <message>
        <source>Mindestspannungsfestigkeit des Ausgangskondensators</source>
        <translation>Minimum voltage rating of the output capacitor</translation>
    </message>
    <message>
        <source>Ausgangsspannung mit dem gewählten Spannungsteiler</source>
        <translation>Output voltage with the chosen divider</translation>
    </message>
    <message>
        <source>Bereich der Ausgangsspannung über die Toleranzen der Referenz und der Teilerwiderstände</source>
        <translation>Output voltage range over the tolerances of the reference and the divider resistors</translation>
    </message>
    <message>
        <source>Versorgungsspannung am MC34063 (Vcc gegen GND)</source>
        <translation>Supply voltage of the MC34063 (Vcc to GND)</translation>
    </message>
    <message>
        <source>Verlustleistung im MC34063</source>
        <translation>Power dissipated in the MC34063</translation>
    </message>
    <message>
        <source>Wirkungsgrad ohne die Verluste in Spule und Kondensatoren</source>
        <translation>Efficiency, without the losses in the inductor and the capacitors</translation>
    </message>
    <message>
        <source>Am MC34063 liegt eine Versorgungsspannung von bis zu %1 an, mehr als die zulässigen %2.</source>
        <translation>The MC34063 sees a supply voltage of up to %1, more than the %2 it allows.</translation>
    </message>
    <message>
        <source>Der Schalter des MC34063 muss im ausgeschalteten Zustand %1 sperren, mehr als die zulässigen %2.</source>
        <translation>The MC34063&apos;s switch must block %1 while off, more than the %2 it allows.</translation>
    </message>
    <message>
        <source>Die Verlustleistung des MC34063 von %1 übersteigt die bei 25 °C zulässigen %2 im SO-8-Gehäuse.</source>
        <translation>The MC34063 dissipates %1, more than the %2 the SO-8 package allows at 25 °C.</translation>
    </message>
    <message>
        <source>Die Verlustleistung des MC34063 von %1 übersteigt die bei 25 °C zulässigen %2 im DIP-8-Gehäuse.</source>
        <translation>The MC34063 dissipates %1, more than the %2 the DIP-8 package allows at 25 °C.</translation>
    </message>
    <message>
        <source>Mit dem gewählten Ausgangskondensator von %1 beträgt die Restwelligkeit %2, mehr als die geforderten %3.</source>
        <translation>With the chosen output capacitor of %1 the ripple is %2, more than the %3 asked for.</translation>
    </message>
    <message>
        <source>Für diese Spannungen gibt es keinen gültigen Entwurf und daher keine Bauteilbelastungen.</source>
        <translation>These voltages allow no valid design, and so there are no part ratings.</translation>
    </message>
    <message>
        <source>Die Berechnung des Entwurfs endete mit einem Rechenfehler, daher gibt es keine Bauteilbelastungen.</source>
        <translation>The design ended in an arithmetic error, so there are no part ratings.</translation>
    </message>
    <message>
        <source>Die Schaltzeiten werden negativ, weil die Ausgangsspannung nicht zur Schaltung passt (beim Step-Up muss sie über der Eingangsspannung liegen); daher gibt es keine Bauteilbelastungen.</source>
        <translation>The switching times come out negative because the output voltage does not suit the topology (a Step-Up output must lie above its input); so there are no part ratings.</translation>
    </message>
    <message>
        <source>Die minimale Eingangsspannung liegt über der maximalen, daher gibt es keine Bauteilbelastungen.</source>
        <translation>The minimum input voltage lies above the maximum, so there are no part ratings.</translation>
    </message>
    <message>
        <source>Der Betrag der Ausgangsspannung, %1, liegt nicht über der Referenzspannung von %2; dafür gibt es keinen Spannungsteiler und keine Bauteilbelastungen.</source>
        <translation>The magnitude of the output voltage, %1, is not above the reference voltage of %2; no divider can set it, and there are no part ratings.</translation>
    </message>
    <message>
        <source>Der Wert %1 = %2 ist nicht positiv; für einen solchen Entwurf gibt es keine Bauteilbelastungen.</source>
        <translation>The value %1 = %2 is not positive; such a design has no part ratings.</translation>
    </message>
    <message>
        <source>Der Wert %1 = %2 ist negativ; für einen solchen Entwurf gibt es keine Bauteilbelastungen.</source>
        <translation>The value %1 = %2 is negative; such a design has no part ratings.</translation>
    </message>
    <message>
        <source>Für den Spannungsteiler ist keine E-Reihe gewählt; ohne ihre Toleranz gibt es keine Bauteilbelastungen.</source>
        <translation>No E series is chosen for the divider; without its tolerance there are no part ratings.</translation>
    </message>
    <message>
        <source>Bei der Berechnung von %1 trat ein Rechenfehler auf (%2), daher gibt es keine Bauteilbelastungen.</source>
        <translation>Computing %1 met an arithmetic error (%2), so there are no part ratings.</translation>
    </message>
    <message>
        <source>Tastverhältnis = ton / (ton + toff)</source>
        <translation>duty cycle = ton / (ton + toff)</translation>
    </message>
    <message>
        <source>Fehler = (R2/R1 - e_r2 / e_r1) × 100 / R2/R1</source>
        <translation>error = (R2/R1 - e_r2 / e_r1) × 100 / R2/R1</translation>
    </message>
    <message>
        <source>Die Datei ist mit %1 Bytes zu groß für einen Ferolan-Entwurf (höchstens %2 Bytes).</source>
        <translation>The file is too large for a Ferolan design: %1 bytes (at most %2 bytes).</translation>
    </message>
    <message>
        <source>Die Datei ist kein gültiges JSON. %1</source>
        <translation>The file is not valid JSON. %1</translation>
    </message>
    <message>
        <source>Die Datei enthält keinen Ferolan-Entwurf: ihr äußerster Wert ist kein Objekt.</source>
        <translation>The file holds no Ferolan design: its outermost value is not an object.</translation>
    </message>
    <message>
        <source>Die Datei ist kein Ferolan-Entwurf: ihr fehlt &quot;format&quot;: &quot;ferolan-design&quot;.</source>
        <translation>The file is not a Ferolan design: it lacks &quot;format&quot;: &quot;ferolan-design&quot;.</translation>
    </message>
    <message>
        <source>Die Datei ist kein Ferolan-Entwurf: ihr Format ist %1, nicht &quot;ferolan-design&quot;.</source>
        <translation>The file is not a Ferolan design: its format is %1, not &quot;ferolan-design&quot;.</translation>
    </message>
    <message>
        <source>Dem Entwurf fehlt seine Version (&quot;version&quot;).</source>
        <translation>The design lacks its version (&quot;version&quot;).</translation>
    </message>
    <message>
        <source>Die Version des Entwurfs, %1, ist ungültig: erwartet wird eine ganze Zahl ab 1.</source>
        <translation>The design&apos;s version, %1, is not valid: a whole number from 1 up is expected.</translation>
    </message>
    <message>
        <source>Der Entwurf hat die Version %1 und stammt von einem neueren Ferolan; dieses Programm liest Entwürfe bis Version %2.</source>
        <translation>The design has version %1 and comes from a newer Ferolan; this program reads designs up to version %2.</translation>
    </message>
    <message>
        <source>%1 muss ein Objekt sein.</source>
        <translation>%1 must be an object.</translation>
    </message>
    <message>
        <source>%1 muss eine Zahl sein.</source>
        <translation>%1 must be a number.</translation>
    </message>
    <message>
        <source>%1 muss ein Text sein.</source>
        <translation>%1 must be a text.</translation>
    </message>
    <message>
        <source>%1 muss true oder false sein.</source>
        <translation>%1 must be true or false.</translation>
    </message>
    <message>
        <source>%1 muss eine ganze Zahl sein, nicht %2.</source>
        <translation>%1 must be a whole number, not %2.</translation>
    </message>
    <message>
        <source>%1 darf höchstens eine Nachkommastelle haben, nicht %2.</source>
        <translation>%1 may have at most one decimal, not %2.</translation>
    </message>
    <message>
        <source>%1 ist keine Betriebsart von Ferolan: möglich sind step-down, step-up, inverter und step-up-down.</source>
        <translation>%1 is not a Ferolan mode: the modes are step-down, step-up, inverter and step-up-down.</translation>
    </message>
    <message>
        <source>%1 braucht eine Zahl, nicht %2.</source>
        <translation>%1 needs a number, not %2.</translation>
    </message>
    <message>
        <source>%1 braucht true oder false, nicht %2.</source>
        <translation>%1 needs true or false, not %2.</translation>
    </message>
    <message>
        <source>%1: %2 ist keine E-Reihe dieses Bauteils.</source>
        <translation>%1: %2 is not an E series of this part.</translation>
    </message>
    <message>
        <source>%1: %2 liegt über dem Höchstwert, übernommen wird %3.</source>
        <translation>%1: %2 is above the maximum; %3 is taken.</translation>
    </message>
    <message>
        <source>%1: %2 liegt unter dem Mindestwert, übernommen wird %3.</source>
        <translation>%1: %2 is below the minimum; %3 is taken.</translation>
    </message>
    <message>
        <source>%1: %2 lässt sich nicht einstellen, da ohne ganze Volt die Zehntel nicht zählen; übernommen wird 0.0.</source>
        <translation>%1: %2 cannot be set, since tenths do not count without whole volts; 0.0 is taken.</translation>
    </message>
    <message>
        <source>%1 fehlt, und sein Startwert %2 ist in dieser Betriebsart nicht möglich; übernommen wird %3.</source>
        <translation>%1 is missing, and its start value %2 is not possible in this mode; %3 is taken.</translation>
    </message>
    <message>
        <source>%1 ist unbekannt und wurde übergangen.</source>
        <translation>%1 is unknown and was passed over.</translation>
    </message>
    <message>
        <source>%1: Die Reihe %2 wird für dieses Bauteil nicht angeboten und wurde übergangen.</source>
        <translation>%1: the series %2 is not offered for this part and was passed over.</translation>
    </message>
    <message>
        <source>%1: Die Schrittweite %2 wird nicht angeboten (100, 50, 10, 5 oder 1) und wurde übergangen.</source>
        <translation>%1: the step %2 is not offered (100, 50, 10, 5 or 1) and was passed over.</translation>
    </message>
    <message>
        <source>%1 hat keine wählbare Schrittweite und wurde übergangen.</source>
        <translation>%1 has no step to choose and was passed over.</translation>
    </message>
    <message>
        <source>Die Eingangsspannungen sind als gekoppelt gespeichert, aber verschieden (%1 V und %2 V); die Kopplung ist aufgehoben.</source>
        <translation>The input voltages are saved as linked but differ (%1 V and %2 V); they are unlinked.</translation>
    </message>
    <message>
        <source>%1 hat %2 mitgenommen, da die Eingangsspannungen gekoppelt sind; es ist jetzt %3 (locked=false trennt sie).</source>
        <translation>%1 took %2 along, as the input voltages are linked; it is now %3 (locked=false unlinks them).</translation>
    </message>
    <message>
        <source>Die Datei ist leer oder enthält nur Leerzeichen.</source>
        <translation>The file is empty or holds only white space.</translation>
    </message>
    <message>
        <source>Die Bytefolge {detail} ist kein gültiges UTF-8; die Datei muss als UTF-8 gespeichert sein.</source>
        <translation>The bytes {detail} are not valid UTF-8; the file must be saved as UTF-8.</translation>
    </message>
    <message>
        <source>Nach dem letzten Eintrag steht ein Komma zu viel.</source>
        <translation>There is one comma too many after the last entry.</translation>
    </message>
    <message>
        <source>Der Wert von {key} ist mit Dezimalkomma geschrieben ({detail}); Dezimalzahlen werden mit Punkt geschrieben: {point}.</source>
        <translation>The value of {key} is written with a decimal comma ({detail}); decimals are written with a point: {point}.</translation>
    </message>
    <message>
        <source>Kommentare (// oder /* */) sind in der Datei nicht erlaubt.</source>
        <translation>Comments (// or /* */) are not allowed in the file.</translation>
    </message>
    <message>
        <source>Texte und Schlüssel stehen in doppelten Anführungszeichen (&quot;), nicht in einfachen (&apos;).</source>
        <translation>Texts and keys stand in double quotation marks (&quot;), not in single ones (&apos;).</translation>
    </message>
    <message>
        <source>{detail} ist nicht erlaubt; die Datei enthält nur endliche Zahlen.</source>
        <translation>{detail} is not allowed; the file holds finite numbers only.</translation>
    </message>
    <message>
        <source>&quot;{detail}&quot; ist keine gültige Zahl; gültig sind etwa 12, -0.5 oder 4.7e-6, ohne Einheit.</source>
        <translation>&quot;{detail}&quot; is not a valid number; valid are, for example, 12, -0.5 or 4.7e-6, without a unit.</translation>
    </message>
    <message>
        <source>Der Betrag der Zahl {detail} ist zu groß oder zu klein; möglich sind 0 und Beträge von etwa 5e-324 bis 1.8e308.</source>
        <translation>The magnitude of the number {detail} is too large or too small; possible are 0 and magnitudes from about 5e-324 to 1.8e308.</translation>
    </message>
    <message>
        <source>Ein Text enthält das Steuerzeichen {detail}; Steuerzeichen werden als Escape-Sequenz geschrieben, etwa \t für einen Tabulator.</source>
        <translation>A text holds the control character {detail}; control characters are written as escape sequences, such as \t for a tab.</translation>
    </message>
    <message>
        <source>Ein Text reicht über das Zeilenende hinaus; wahrscheinlich fehlt das schließende Anführungszeichen (ein Zeilenumbruch im Text wird \n geschrieben).</source>
        <translation>A text runs past the end of its line; probably its closing quotation mark is missing (a line break in a text is written \n).</translation>
    </message>
    <message>
        <source>Die Escape-Sequenz {detail} ist ungültig; erlaubt sind \&quot; \\ \/ \b \f \n \r \t und \u mit vier Hexadezimalziffern.</source>
        <translation>The escape sequence {detail} is not valid; allowed are \&quot; \\ \/ \b \f \n \r \t and \u with four hexadecimal digits.</translation>
    </message>
    <message>
        <source>Die Escape-Sequenz {detail} ist ein UTF-16-Surrogat ohne passende zweite Hälfte.</source>
        <translation>The escape sequence {detail} is a UTF-16 surrogate without its matching second half.</translation>
    </message>
    <message>
        <source>Die Datei endet in einem Text, der in Zeile {earlierLine} beginnt; das schließende Anführungszeichen fehlt.</source>
        <translation>The file ends inside a text that begins on line {earlierLine}; its closing quotation mark is missing.</translation>
    </message>
    <message>
        <source>Die Datei endet, bevor das Objekt aus Zeile {earlierLine} mit } geschlossen ist.</source>
        <translation>The file ends before the object from line {earlierLine} is closed with }.</translation>
    </message>
    <message>
        <source>Die Datei endet, bevor das Array aus Zeile {earlierLine} mit ] geschlossen ist.</source>
        <translation>The file ends before the array from line {earlierLine} is closed with ].</translation>
    </message>
    <message>
        <source>Die Werte sind tiefer als {limit} Ebenen ineinander verschachtelt.</source>
        <translation>The values are nested more than {limit} levels deep.</translation>
    </message>
    <message>
        <source>Der Schlüssel {key} kommt in diesem Objekt zweimal vor (zuerst in Zeile {earlierLine}).</source>
        <translation>The key {key} occurs twice in this object (first on line {earlierLine}).</translation>
    </message>
    <message>
        <source>Zeile {line}, Spalte {column}: </source>
        <translation>Line {line}, column {column}: </translation>
    </message>
    <message>
        <source>das Steuerzeichen </source>
        <translation>the control character </translation>
    </message>
    <message>
        <source>Fehler: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Hinweis: %1</source>
        <translation>Note: %1</translation>
    </message>
    <message>
        <source>Die Aufrufe zeigt: ferolan --help</source>
        <translation>For the usage, see: ferolan --help</translation>
    </message>
    <message>
        <source>%1 ist keine Option von ferolan.</source>
        <translation>%1 is not an option of ferolan.</translation>
    </message>
    <message>
        <source>%1 und %2 lassen sich nicht zusammen ausführen: ein Aufruf, ein Befehl.</source>
        <translation>%1 and %2 cannot run together: one command per call.</translation>
    </message>
    <message>
        <source>%1 braucht einen Wert: %2.</source>
        <translation>%1 needs a value: %2.</translation>
    </message>
    <message>
        <source>%1 nimmt keinen Wert an, auch nicht %2.</source>
        <translation>%1 takes no value, not even %2.</translation>
    </message>
    <message>
        <source>%1 gehört nicht zu %2.</source>
        <translation>%1 does not belong to %2.</translation>
    </message>
    <message>
        <source>%1 liest keine Datei, auch nicht %2.</source>
        <translation>%1 reads no file, not even %2.</translation>
    </message>
    <message>
        <source>Ein Aufruf liest höchstens eine Datei, nicht %1 und %2.</source>
        <translation>A call reads at most one file, not %1 and %2.</translation>
    </message>
    <message>
        <source>%1 ist zweimal angegeben, zuletzt als %2.</source>
        <translation>%1 is given twice, last as %2.</translation>
    </message>
    <message>
        <source>%1 ist kein Format von --print: möglich sind text, json und csv.</source>
        <translation>%1 is not a format of --print: the formats are text, json and csv.</translation>
    </message>
    <message>
        <source>--set braucht SCHLÜSSEL=WERT, zum Beispiel output_current_mA=120, nicht %1.</source>
        <translation>--set needs KEY=VALUE, for example output_current_mA=120, not %1.</translation>
    </message>
    <message>
        <source>Das Fenster kann nicht geladen werden: %1</source>
        <translation>The window cannot be loaded: %1</translation>
    </message>
    <message>
        <source>Die Datei %1 gibt es nicht.</source>
        <translation>The file %1 does not exist.</translation>
    </message>
    <message>
        <source>%1 ist ein Ordner und keine Datei.</source>
        <translation>%1 is a folder, not a file.</translation>
    </message>
    <message>
        <source>Die Datei %1 darf nicht gelesen werden.</source>
        <translation>The file %1 may not be read.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Standardeingabe</source>
        <translation>standard input</translation>
    </message>
    <message>
        <source>--sweep braucht SCHLÜSSEL=VON:BIS:SCHRITT, zum Beispiel output_current_mA=50:500:10, nicht %1.</source>
        <translation>--sweep needs KEY=FROM:TO:STEP, for example output_current_mA=50:500:10, not %1.</translation>
    </message>
    <message>
        <source>--sweep durchläuft nur die Schlüssel von &quot;inputs&quot;; %1 ist keiner.</source>
        <translation>--sweep runs only over the keys of &quot;inputs&quot;; %1 is none of them.</translation>
    </message>
    <message>
        <source>--sweep %1: %2 ist keine Zahl (mit Punkt als Dezimaltrennzeichen).</source>
        <translation>--sweep %1: %2 is not a number (with a point as the decimal separator).</translation>
    </message>
    <message>
        <source>--sweep %1: Der Schlüssel nimmt nur ganze Zahlen an, nicht %2.</source>
        <translation>--sweep %1: the key takes whole numbers only, not %2.</translation>
    </message>
    <message>
        <source>--sweep %1: Der Schlüssel nimmt Spannungen mit höchstens einer Nachkommastelle an, nicht %2.</source>
        <translation>--sweep %1: the key takes voltages with at most one decimal, not %2.</translation>
    </message>
    <message>
        <source>--sweep %1: Die Schrittweite ist 0.</source>
        <translation>--sweep %1: the step is 0.</translation>
    </message>
    <message>
        <source>--sweep %1: Von %2 aus in Schritten von %3 wird %4 nie erreicht.</source>
        <translation>--sweep %1: from %2 in steps of %3, %4 is never reached.</translation>
    </message>
    <message>
        <source>--sweep %1: Das wären %2 Zeilen, mehr als die höchstens %3.</source>
        <translation>--sweep %1: that would be %2 rows, more than the %3 allowed.</translation>
    </message>
    <message>
        <source>Weitere Werte von %2 mit demselben Hinweis: %1.</source>
        <translation>Further values of %2 with the same note: %1.</translation>
    </message>
    <message>
        <source>Zeilen ohne Entwurf: %1 von %2; ihre Zahlen sind leer (valid ist 0).</source>
        <translation>Rows without a design: %1 of %2; their numbers are empty (valid is 0).</translation>
    </message>
    <message>
        <source>Keine Zeile der Reihe ergab einen Entwurf.</source>
        <translation>No row of the sweep gave a design.</translation>
    </message>
    <message>
        <source>gekoppelt</source>
        <translation>linked</translation>
    </message>
    <message>
        <source>berechnet</source>
        <translation>computed</translation>
    </message>
    <message>
        <source>Reihe</source>
        <translation>series</translation>
    </message>
    <message>
        <source>aus der Reihe</source>
        <translation>from the series</translation>
    </message>
    <message>
        <source>Abweichung R2/R1</source>
        <translation>R2/R1 deviation</translation>
    </message>
    <message>
        <source>%1 (rot)</source>
        <translation>%1 (red)</translation>
    </message>
    <message>
        <source>(rot)</source>
        <translation>(red)</translation>
    </message>
    <message>
        <source>Meldungen</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Bauteilbelastungen</source>
        <translation>Part ratings</translation>
    </message>
    <message>
        <source>Warnung: %1</source>
        <translation>Warning: %1</translation>
    </message>
    <message>
        <source>%1 bis %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>Ferolan entwirft Gleichspannungswandler mit dem MC34063.</source>
        <translation>Ferolan designs DC-DC converters with the MC34063.</translation>
    </message>
    <message>
        <source>Aufrufe:</source>
        <translation>Usage:</translation>
    </message>
    <message>
        <source>Öffnet das Fenster. Alle Argumente ohne einen der Befehle unten gehen an das Fenster.</source>
        <translation>Opens the window. Arguments without one of the commands below go to the window.</translation>
    </message>
    <message>
        <source>[DATEI]</source>
        <translation>[FILE]</translation>
    </message>
    <message>
        <source>[%1 %2]</source>
        <translation>[%1 %2]</translation>
    </message>
    <message>
        <source>[%1 %2]…</source>
        <translation>[%1 %2]…</translation>
    </message>
    <message>
        <source>Berechnet den Entwurf aus DATEI (ohne DATEI den Entwurf, mit dem das Fenster startet) und gibt ihn aus, im Format text (voreingestellt), json oder csv.</source>
        <translation>Computes the design of FILE (without FILE the design the window starts with) and prints it, in the format text (the default), json or csv.</translation>
    </message>
    <message>
        <source>Berechnet den Entwurf für jeden Wert von SCHLÜSSEL von VON bis BIS in Schritten von SCHRITT und gibt je Wert eine CSV-Zeile aus.</source>
        <translation>Computes the design for every value of KEY from FROM to TO in steps of STEP and prints one CSV row per value.</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>Zeigt die Version.</source>
        <translation>Shows the version.</translation>
    </message>
    <message>
        <source>DATEI ist ein Ferolan-Entwurf (.ferolan, höchstens %1 Bytes); &quot;-&quot; liest ihn von der Standardeingabe. Was beim Lesen begrenzt, angepasst oder übergangen wird, steht als Hinweis auf der Fehlerausgabe.</source>
        <translation>FILE is a Ferolan design (.ferolan, at most %1 bytes); &quot;-&quot; reads it from standard input. What reading clamps, adjusts or passes over is noted on standard error.</translation>
    </message>
    <message>
        <source>--set SCHLÜSSEL=WERT stellt einen Wert ein wie eine Eingabe im Fenster: mode (%1) zuerst, da die Betriebsart ihre Vorgaben lädt, die übrigen in ihrer Reihenfolge. locked (true, false) koppelt die Eingangsspannungen; gekoppelt nimmt die eine Seite die andere mit. series.NAME wählt die E-Reihe (E3 bis E96, für divider auch E192) von NAME: %2. Die Schlüssel von &quot;inputs&quot; nehmen Zahlen mit Punkt in der Einheit, die ihr Name trägt, Spannungen mit höchstens einer Nachkommastelle; ein Wert außerhalb des Bereichs wird auf die Grenze gesetzt: %3.</source>
        <translation>--set KEY=VALUE sets a value as typing it into the window does: mode (%1) first, since a mode loads its presets, the others in their order. locked (true, false) links the input voltages; linked, one side takes the other along. series.NAME chooses the E series (E3 to E96, for divider also E192) of NAME: %2. The keys of &quot;inputs&quot; take numbers with a point in the unit their name carries, voltages with at most one decimal; a value outside its range is set to the limit: %3.</translation>
    </message>
    <message>
        <source>--sweep durchläuft einen Schlüssel von &quot;inputs&quot;; VON, BIS und SCHRITT sind Zahlen mit Punkt auf dessen Raster (ganze Zahlen, Spannungen in Zehnteln), SCHRITT darf negativ sein, wenn VON über BIS liegt; höchstens %1 Zeilen. Jede Zeile enthält die Eingaben, valid (1 für einen berechneten Entwurf, sonst 0), die Größen der Rechnung in SI-Einheiten und die Bauteilbelastungen. Ihre Zahlen sind Maschinenzahlen, nicht die Texte des Fensters: die kürzeste Schreibweise, die genau dieselbe Zahl ergibt, immer mit Punkt. Ohne berechneten Entwurf bleiben die Zahlen einer Zeile leer.</source>
        <translation>--sweep runs over a key of &quot;inputs&quot;; FROM, TO and STEP are numbers with a point on its grid (whole numbers, voltages in tenths), STEP may be negative when FROM lies above TO; at most %1 rows. Each row holds the inputs, valid (1 for a computed design, else 0), the quantities of the computation in SI units and the part ratings. Its numbers are machine numbers, not the window&apos;s texts: the shortest text that gives exactly the same number, always with a point. Without a computed design a row&apos;s numbers stay empty.</translation>
    </message>
    <message>
        <source>Rückgabewerte:</source>
        <translation>Exit status:</translation>
    </message>
    <message>
        <source>2  falscher Aufruf, eine Datei, die sich nicht lesen lässt, oder eine Ausgabe, die sich nicht schreiben lässt</source>
        <translation>2  a wrong call, a file that cannot be read, or output that cannot be written</translation>
    </message>
    <message>
        <source>Beispiele:</source>
        <translation>Examples:</translation>
    </message>
    <message>
        <source>ferolan %1</source>
        <translation>ferolan %1</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Diode / MC34063</source>
        <translation>Diode / MC34063</translation>
    </message>
    <message>
        <source>Transistor</source>
        <translation>Transistor</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Output Ripple</source>
        <translation>Output Ripple</translation>
    </message>
    <message>
        <source>Divider Current</source>
        <translation>Divider Current</translation>
    </message>
    <message>
        <source>SCHLÜSSEL=VON:BIS:SCHRITT</source>
        <translation>KEY=FROM:TO:STEP</translation>
    </message>
    <message>
        <source>SCHLÜSSEL=WERT</source>
        <translation>KEY=VALUE</translation>
    </message>
    <message>
        <source>Die Eingabe ist zu groß für einen Ferolan-Entwurf: mehr als %1 Bytes.</source>
        <translation>The input is too large for a Ferolan design: more than %1 bytes.</translation>
    </message>
    <message>
        <source>%1 ist keine Sprache von ferolan: möglich sind de und en.</source>
        <translation>%1 is not a language of ferolan: the languages are de and en.</translation>
    </message>
    <message>
        <source>ferolan [--language de|en] [DATEI]</source>
        <translation>ferolan [--language de|en] [FILE]</translation>
    </message>
    <message>
        <source>--language de|en wählt die Sprache eines Aufrufs, auch des Fensters. Ohne sie spricht ferolan die Sprache, die im Menü des Fensters gewählt ist, sonst die der Umgebung (LANGUAGE, LC_ALL, LC_MESSAGES, LANG): Deutsch für Deutsch, C, POSIX oder ohne Angabe, sonst Englisch. Das Dezimaltrennzeichen folgt immer der Region.</source>
        <translation>--language de|en chooses the language of a call, the window&apos;s too. Without it ferolan speaks the language chosen in the window&apos;s menu, else the environment&apos;s (LANGUAGE, LC_ALL, LC_MESSAGES, LANG): German for German, C, POSIX or none set, else English. The decimal separator always follows the region.</translation>
    </message>
    <message>
        <source>Der Bericht wird vom Fenstermodul geschrieben, das sich nicht laden lässt: %1</source>
        <translation>The report is written by the window module, which cannot be loaded: %1</translation>
    </message>
    <message>
        <source>Schreibt den Bericht des Entwurfs (Stückliste, Prüfungen, Bauteilbelastungen, Schaltbild und Kurvenform) als PDF, HTML oder CSV (die Stückliste), wie die Endung von AUSGABE sagt; ohne Anzeige.</source>
        <translation>Writes the design&apos;s report (bill of materials, checks, part ratings, schematic and waveform) as PDF, HTML or CSV (the bill of materials), as the extension of OUTPUT says; no display needed.</translation>
    </message>
    <message>
        <source>AUSGABE.pdf|AUSGABE.html|AUSGABE.csv</source>
        <translation>OUTPUT.pdf|OUTPUT.html|OUTPUT.csv</translation>
    </message>
    <message>
        <source>Hier wird {expected} erwartet; an seiner Stelle steht {found}.</source>
        <translation>{expected} is expected here; {found} stands in its place.</translation>
    </message>
    <message>
        <source>ein Wert</source>
        <translation>A value</translation>
    </message>
    <message>
        <source>ein Wert oder ]</source>
        <translation>A value or ]</translation>
    </message>
    <message>
        <source>ein Schlüssel in Anführungszeichen</source>
        <translation>A key in quotation marks</translation>
    </message>
    <message>
        <source>ein Schlüssel in Anführungszeichen oder }</source>
        <translation>A key in quotation marks or }</translation>
    </message>
    <message>
        <source>ein Doppelpunkt</source>
        <translation>A colon</translation>
    </message>
    <message>
        <source>ein Komma oder }</source>
        <translation>A comma or }</translation>
    </message>
    <message>
        <source>ein Komma oder ]</source>
        <translation>A comma or ]</translation>
    </message>
    <message>
        <source>das Ende der Datei</source>
        <translation>The end of the file</translation>
    </message>
    <message>
        <source>Für diese Eingaben gibt es keinen berechneten Entwurf und daher keine Schaltung zum Simulieren.</source>
        <translation>These inputs give no computed design and so no circuit to simulate.</translation>
    </message>
    <message>
        <source>Die Schaltzeiten des Entwurfs sind nicht positiv (ton = %1, toff = %2): die Ausgangsspannung passt nicht zur Schaltung, daher gibt es nichts zu simulieren.</source>
        <translation>The design&apos;s switching times are not positive (ton = %1, toff = %2): the output voltage does not suit the circuit, so there is nothing to simulate.</translation>
    </message>
    <message>
        <source>Bei %1 Eingangsspannung bleibt nach Rsc keine Spannung, um den Schalter über den Treiberwiderstand R zu sättigen; daher gibt es keine Schaltung zum Simulieren.</source>
        <translation>At an input voltage of %1 no voltage is left after Rsc to saturate the switch through the driver resistor R, so there is no circuit to simulate.</translation>
    </message>
    <message>
        <source>Der Wert %1 von %2 ist keine Zahl (%3); ngspice kann ihn nicht lesen.</source>
        <translation>The value %1 of %2 is not a number (%3); ngspice cannot read it.</translation>
    </message>
    <message>
        <source>Der Wert %1 von %2 ist unendlich (%3); ngspice kann ihn nicht lesen.</source>
        <translation>The value %1 of %2 is infinite (%3); ngspice cannot read it.</translation>
    </message>
    <message>
        <source>Der Wert %1 von %2 ist %3; das Bauteil braucht einen Wert über 0, damit ngspice es simulieren kann.</source>
        <translation>The value %1 of %2 is %3; the part needs a value above 0 for ngspice to simulate it.</translation>
    </message>
    <message>
        <source>Der Wert %1 von %2 ist negativ (%3); ngspice kann damit nicht rechnen.</source>
        <translation>The value %1 of %2 is negative (%3); ngspice cannot compute with it.</translation>
    </message>
    <message>
        <source>Das Netz %1 trägt den Namen, den ngspice für die Masse hält; die Netzliste würde es kurzschließen.</source>
        <translation>The net %1 bears the name ngspice takes for ground; the netlist would short it.</translation>
    </message>
    <message>
        <source>Der Wandler regelt: Im Mittel liegt die Ausgangsspannung bei %1, %2 neben den %3 des Spannungsteilers.</source>
        <translation>The converter regulates: the output voltage averages %1, %2 from the divider&apos;s %3.</translation>
    </message>
    <message>
        <source>Der Wandler regelt nicht: Im Mittel liegt die Ausgangsspannung bei %1, %2 neben den %3 des Spannungsteilers; mehr als 2 % sind zu viel.</source>
        <translation>The converter does not regulate: the output voltage averages %1, %2 from the divider&apos;s %3; more than 2 % is too much.</translation>
    </message>
    <message>
        <source>Die Restwelligkeit von %1 bleibt innerhalb der geforderten %2.</source>
        <translation>The ripple of %1 stays within the %2 asked for.</translation>
    </message>
    <message>
        <source>Die Restwelligkeit von %1 übersteigt die geforderten %2.</source>
        <translation>The ripple of %1 exceeds the %2 asked for.</translation>
    </message>
    <message>
        <source>Der Spulenstrom bleibt mit höchstens %1 im Betrieb und %2 beim Einschalten unter dem Nennstrom der Spule von %3 (der Strombegrenzung bei höchstens %4 an Rsc).</source>
        <translation>The inductor current stays below the inductor&apos;s rating of %3 (the current limit at the most %4 across Rsc), at %1 at most in operation and %2 at power-on.</translation>
    </message>
    <message>
        <source>Der Spulenstrom erreicht %1 im Betrieb und %2 beim Einschalten, mehr als der Nennstrom der Spule von %3 (die Strombegrenzung bei höchstens %4 an Rsc).</source>
        <translation>The inductor current reaches %1 in operation and %2 at power-on, more than the inductor&apos;s rating of %3 (the current limit at the most %4 across Rsc).</translation>
    </message>
    <message>
        <source>Die Ausgangsspannung ist eingeschwungen: Ihr Mittel ändert sich zwischen den letzten beiden Zeitfenstern um %1.</source>
        <translation>The output voltage has settled: its mean changes by %1 between the last two time windows.</translation>
    </message>
    <message>
        <source>Die Ausgangsspannung ist am Ende der Simulation nicht eingeschwungen: Ihr Mittel ändert sich zwischen den letzten beiden Zeitfenstern noch um %1, mehr als 0,5 %.</source>
        <translation>The output voltage has not settled by the end of the simulation: its mean still changes by %1 between the last two time windows, more than 0.5 %.</translation>
    </message>
    <message>
        <source>Zum Simulieren fehlt ngspice: Die Bibliothek libngspice.so.0 lässt sich nicht laden (%1).</source>
        <translation>Simulating needs ngspice, and its library libngspice.so.0 cannot be loaded (%1).</translation>
    </message>
    <message>
        <source>ngspice nimmt die Netzliste nicht an: %1</source>
        <translation>ngspice does not accept the netlist: %1</translation>
    </message>
    <message>
        <source>ngspice hat die Simulation bei %1 von %2 aufgegeben: %3</source>
        <translation>ngspice gave up the simulation at %1 of %2: %3</translation>
    </message>
    <message>
        <source>Die Simulation wurde nach %1 angehalten, der längsten erlaubten Dauer; sie war bei %2 von %3 angekommen.</source>
        <translation>The simulation was stopped after %1, the longest it may take; it had come to %2 of %3.</translation>
    </message>
    <message>
        <source>Die Simulation wurde abgebrochen.</source>
        <translation>The simulation was cancelled.</translation>
    </message>
    <message>
        <source>ngspice hat sich mit einem Fehler beendet: %1</source>
        <translation>ngspice ended with an error: %1</translation>
    </message>
    <message>
        <source>ohne Meldung</source>
        <translation>without a message</translation>
    </message>
    <message>
        <source>Simuliert den Entwurf in ngspice beim Einschalten mit minimaler und maximaler Eingangsspannung und gibt je Lauf die Ergebnisse neben den Werten des Entwurfs und die Urteile aus, im Format text (voreingestellt), json oder csv (die Kurvenformen).</source>
        <translation>Simulates the design in ngspice as it is switched on at the minimum and the maximum input voltage and prints each run&apos;s results beside the design&apos;s values, and the verdicts, in the format text (the default), json or csv (the waveforms).</translation>
    </message>
    <message>
        <source>Schreibt dieselbe Simulation als Netzliste für ngspice, mit dem Modell des MC34063 und den Messungen: ngspice -b AUSGABE.cir gibt die Ergebnisse von --simulate aus.</source>
        <translation>Writes the same simulation as a netlist for ngspice, with the MC34063&apos;s model and the measurements: ngspice -b OUTPUT.cir prints the results of --simulate.</translation>
    </message>
    <message>
        <source>--simulate schaltet die Schaltung des Entwurfs mit den gewählten Bauteilen in ngspice ein, bei minimaler und bei maximaler Eingangsspannung (ein Lauf, wenn sie gleich sind), und prüft, ob der Wandler regelt (im Mittel höchstens 2 % neben dem Wert des Spannungsteilers), ob die Restwelligkeit in der Forderung bleibt, ob der Spulenstrom auch beim Einschalten unter dem Nennstrom der Spule bleibt und ob die Ausgangsspannung eingeschwungen ist. json gibt ein Objekt simulations mit einem Eintrag je Lauf aus, csv die Kurvenformen je Zeitpunkt. Rückgabewert 0, wenn jedes Urteil erfüllt ist, sonst 1, mit dem Grund auf der Fehlerausgabe. ngspice (libngspice.so.0) wird erst für die Simulation geladen.</source>
        <translation>--simulate switches the design&apos;s circuit with the chosen parts on in ngspice, at the minimum and at the maximum input voltage (one run when they are equal), and checks whether the converter regulates (its mean at most 2 % from the divider&apos;s value), whether the ripple stays within the request, whether the inductor current stays below the inductor&apos;s rating, at power-on too, and whether the output voltage has settled. json prints an object simulations with one member per run, csv the waveforms point by point. Exit status 0 when every verdict holds, else 1, with the reason on the error output. ngspice (libngspice.so.0) is loaded only for the simulation.</translation>
    </message>
    <message>
        <source>%1 ist kein Format von --simulate: möglich sind text, json und csv.</source>
        <translation>%1 is not a format of --simulate: text, json and csv are possible.</translation>
    </message>
    <message>
        <source>Die Netzliste lässt sich nicht nach %1 schreiben (%2).</source>
        <translation>The netlist cannot be written to %1 (%2).</translation>
    </message>
    <message>
        <source>Bei %1 Eingang: %2</source>
        <translation>At %1 input: %2</translation>
    </message>
    <message>
        <source>Simulation in ngspice bei %1 Eingangsspannung</source>
        <translation>Simulation in ngspice at %1 input voltage</translation>
    </message>
    <message>
        <source>Ausgangsspannung im Mittel: %1 (Spannungsteiler: %2)</source>
        <translation>Output voltage, mean: %1 (divider: %2)</translation>
    </message>
    <message>
        <source>Restwelligkeit: %1 (gefordert: %2, nach der Gleichung mit dem gewählten Cout: %3)</source>
        <translation>Ripple: %1 (asked for: %2, by the equation with the chosen Cout: %3)</translation>
    </message>
    <message>
        <source>Spitzenstrom der Spule im Betrieb: %1 (Ipeak: %2, I&apos;peak: %3, Strombegrenzung: %4, Nennstrom: %5)</source>
        <translation>Inductor peak current in operation: %1 (Ipeak: %2, I&apos;peak: %3, current limit: %4, rating: %5)</translation>
    </message>
    <message>
        <source>Spitzenstrom der Spule beim Einschalten: %1 (Nennstrom: %2)</source>
        <translation>Inductor peak current at power-on: %1 (rating: %2)</translation>
    </message>
    <message>
        <source>Längste Einschaltzeit: %1 (ton: %2)</source>
        <translation>Longest on-time: %1 (ton: %2)</translation>
    </message>
    <message>
        <source>Pulsrate: %1 (der MC34063 lässt Takte aus)</source>
        <translation>Pulse rate: %1 (the MC34063 skips cycles)</translation>
    </message>
    <message>
        <source>Anlaufzeit bis 90 % der Ausgangsspannung: %1</source>
        <translation>Start-up time to 90 % of the output voltage: %1</translation>
    </message>
    <message>
        <source>Eingangsstrom im Mittel: %1</source>
        <translation>Input current, mean: %1</translation>
    </message>
    <message>
        <source>Wirkungsgrad: %1 (Abschätzung der Bauteilbelastungen: %2)</source>
        <translation>Efficiency: %1 (the part ratings&apos; estimate: %2)</translation>
    </message>
    <message>
        <source>Simuliert: %1 in %2 Zeitpunkten, Rechenzeit %3</source>
        <translation>Simulated: %1 in %2 time points, processor time %3</translation>
    </message>
    <message>
        <source>Urteile:</source>
        <translation>Verdicts:</translation>
    </message>
    <message>
        <source>erfüllt</source>
        <translation>holds</translation>
    </message>
    <message>
        <source>nicht erfüllt</source>
        <translation>fails</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>AUSGABE.cir</source>
        <translation>OUTPUT.cir</translation>
    </message>
    <message>
        <source>Spitzenstrom des Schalters, der höchste im Bereich der Eingangsspannung</source>
        <translation>Switch peak current, the highest over the input voltage range</translation>
    </message>
    <message>
        <source>Eingangsspannung, bei der Schalter, Spule und Diode den höchsten Spitzenstrom führen</source>
        <translation>Input voltage at which the switch, inductor and diode carry their highest peak current</translation>
    </message>
    <message>
        <source>Spitzenstrom der Spule, der höchste im Bereich der Eingangsspannung</source>
        <translation>Inductor peak current, the highest over the input voltage range</translation>
    </message>
    <message>
        <source>Strombegrenzung durch das gewählte Rsc bei der typischen Schwelle des MC34063</source>
        <translation>Current limit set by the chosen Rsc at the MC34063&apos;s typical threshold</translation>
    </message>
    <message>
        <source>Bereich der Strombegrenzung über die Streuung der Schwelle des MC34063</source>
        <translation>Range of the current limit over the spread of the MC34063&apos;s threshold</translation>
    </message>
    <message>
        <source>Sättigungsstrom, den die Spule mindestens braucht: die höchste Strombegrenzung, nie unter ihrem Spitzenstrom</source>
        <translation>Saturation current the inductor needs at least: the highest current limit, never below its peak current</translation>
    </message>
    <message>
        <source>Spitzenstrom der Diode, der höchste im Bereich der Eingangsspannung</source>
        <translation>Diode peak current, the highest over the input voltage range</translation>
    </message>
    <message>
        <source>Mittelwert des Diodenstroms</source>
        <translation>Average diode current</translation>
    </message>
    <message>
        <source>Effektivwert des Diodenstroms</source>
        <translation>RMS diode current</translation>
    </message>
    <message>
        <source>Sperrspannung der Diode</source>
        <translation>Diode reverse voltage</translation>
    </message>
    <message>
        <source>Verlustleistung in Rsc während der Strombegrenzung, obere Grenze bei der höchsten Schwelle des MC34063</source>
        <translation>Power dissipated in Rsc while limiting the current, upper bound at the MC34063&apos;s highest threshold</translation>
    </message>
    <message>
        <source>Spitzenstrom beider Schalter, der höchste im Bereich der Eingangsspannung</source>
        <translation>Peak current of both switches, the highest over the input voltage range</translation>
    </message>
    <message>
        <source>Spitzenstrom beider Schalter bei minimaler Eingangsspannung</source>
        <translation>Peak current of both switches at the minimum input voltage</translation>
    </message>
    <message>
        <source>Eingangsspannung, bei der beide Schalter, die Spule und beide Dioden den höchsten Spitzenstrom führen</source>
        <translation>Input voltage at which both switches, the inductor and both diodes carry their highest peak current</translation>
    </message>
    <message>
        <source>Mittelwert des Stroms beider Schalter</source>
        <translation>Average current of both switches</translation>
    </message>
    <message>
        <source>Effektivwert des Stroms beider Schalter</source>
        <translation>RMS current of both switches</translation>
    </message>
    <message>
        <source>Spitzenstrom je Diode (D1 und D2), der höchste im Bereich der Eingangsspannung</source>
        <translation>Peak current per diode (D1 and D2), the highest over the input voltage range</translation>
    </message>
    <message>
        <source>Mittelwert des Stroms je Diode (D1 und D2)</source>
        <translation>Average current per diode (D1 and D2)</translation>
    </message>
    <message>
        <source>Effektivwert des Stroms je Diode (D1 und D2)</source>
        <translation>RMS current per diode (D1 and D2)</translation>
    </message>
    <message>
        <source>Sperrspannung der Dioden, die größere von D1 und D2</source>
        <translation>Diode reverse voltage, the larger of D1 and D2</translation>
    </message>
    <message>
        <source>Mit dem gewählten Rsc von %1 begrenzt der MC34063 den Strom erst bei bis zu %2, über den zulässigen %3 seines Schalters.</source>
        <translation>With the chosen Rsc of %1 the MC34063 limits the current only at up to %2, above the %3 its switch allows.</translation>
    </message>
    <message>
        <source>0  der Entwurf wurde berechnet und lässt sich bauen (bei --sweep: mindestens eine Zeile)</source>
        <translation>0  the design was computed and can be built (for --sweep: at least one row)</translation>
    </message>
    <message>
        <source>1  für die Eingaben gibt es keinen Entwurf, der sich bauen lässt, oder die Rechnung scheitert; der Grund steht auf der Fehlerausgabe (bei --sweep: keine Zeile wurde berechnet)</source>
        <translation>1  the inputs allow no design that can be built, or the computation fails; the reason goes to standard error (for --sweep: no row was computed)</translation>
    </message>
    <message>
        <source>Mit dem gewählten Rsc von %1 begrenzt der MC34063 den Strom spätestens bei %2, unter dem Spitzenstrom von %3, den der Entwurf bei minimaler Eingangsspannung braucht; dort erreicht der Wandler den vollen Ausgangsstrom nicht.</source>
        <translation>With the chosen Rsc of %1 the MC34063 limits the current at %2 at the most, below the peak current of %3 the design needs at the minimum input voltage; there the converter does not reach its full output current.</translation>
    </message>
    <message>
        <source>Es fehlt ein Befehl, zu dem %1 gehört: %2.</source>
        <translation>A command is missing, one that %1 belongs to: %2.</translation>
    </message>
    <message>
        <source>Es fehlt ein Befehl: %1.</source>
        <translation>A command is missing: %1.</translation>
    </message>
    <message>
        <source>--sweep %1: %2 liegt außerhalb des Bereichs einer Reihe, -%3 bis %3.</source>
        <translation>--sweep %1: %2 lies outside the range of a sweep, -%3 to %3.</translation>
    </message>
    <message>
        <source>Die Berechtigung dazu fehlt.</source>
        <translation>The permission for it is missing.</translation>
    </message>
    <message>
        <source>Das ist ein Ordner und keine Datei.</source>
        <translation>That is a folder, not a file.</translation>
    </message>
    <message>
        <source>Die Datei oder ihr Ordner fehlt.</source>
        <translation>The file or its folder does not exist.</translation>
    </message>
    <message>
        <source>Ein Teil des Pfades ist kein Ordner.</source>
        <translation>Part of the path is not a folder.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr.</source>
        <translation>There is no space left on the disk.</translation>
    </message>
    <message>
        <source>Das Speicherkontingent ist erschöpft.</source>
        <translation>The disk quota is used up.</translation>
    </message>
    <message>
        <source>Das Dateisystem ist schreibgeschützt.</source>
        <translation>The file system is read-only.</translation>
    </message>
    <message>
        <source>Die Datei würde größer, als eine Datei hier werden darf.</source>
        <translation>The file would grow larger than a file may here.</translation>
    </message>
    <message>
        <source>Das System meldet: %1.</source>
        <translation>The system reports: %1.</translation>
    </message>
    <message>
        <source>Das ist eine benannte Pipe und keine gewöhnliche Datei.</source>
        <translation>That is a named pipe, not a regular file.</translation>
    </message>
    <message>
        <source>Das ist ein Gerät und keine gewöhnliche Datei.</source>
        <translation>That is a device, not a regular file.</translation>
    </message>
    <message>
        <source>Das ist ein Socket und keine gewöhnliche Datei.</source>
        <translation>That is a socket, not a regular file.</translation>
    </message>
    <message>
        <source>Die Datei %1 lässt sich nicht lesen: %2</source>
        <translation>The file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Die Ausgabe ließ sich nicht vollständig schreiben: %1</source>
        <translation>The output could not be written completely: %1</translation>
    </message>
    <message>
        <source>der eigene Ort des Programms ist unbekannt</source>
        <translation>the program&apos;s own location is unknown</translation>
    </message>
    <message>
        <source>%1 fehlt der Eintrag %2</source>
        <translation>%1 lacks the entry %2</translation>
    </message>
    <message>
        <source>%1 ist nicht neben dem Programm installiert</source>
        <translation>%1 is not installed beside the program</translation>
    </message>
    <message>
        <source>Aufruf: ferolan [--language de|en] [ENTWURF.ferolan]</source>
        <translation>Usage: ferolan [--language de|en] [DESIGN.ferolan]</translation>
    </message>
    <message>
        <source>Die Option %1 ist unbekannt.</source>
        <translation>The option %1 is unknown.</translation>
    </message>
    <message>
        <source>Es lässt sich nur ein Entwurf öffnen; %1 ist einer zu viel.</source>
        <translation>Only one design can be opened; %1 is one too many.</translation>
    </message>
    <message>
        <source>Das Fenster braucht eine Anzeige, doch weder DISPLAY noch WAYLAND_DISPLAY nennt eine.</source>
        <translation>The window needs a display, but neither DISPLAY nor WAYLAND_DISPLAY names one.</translation>
    </message>
    <message>
        <source>Das Fenster lässt sich nicht öffnen: Qt erreicht die Anzeige nicht (%1).</source>
        <translation>The window cannot open: Qt does not reach the display (%1).</translation>
    </message>
    <message>
        <source>Ohne Fenster rechnet ferolan --print, und ferolan --report schreibt den Bericht (ferolan --help).</source>
        <translation>Without a window, ferolan --print computes and ferolan --report writes the report (ferolan --help).</translation>
    </message>
    <message>
        <source>kein leerer Ordner im temporären Verzeichnis zum Starten</source>
        <translation>no empty folder in the temporary directory to start it in</translation>
    </message>
    <message>
        <source>%1 muss zwischen %3 und %4 %5 liegen, nicht %2.</source>
        <translation>%1 must lie between %3 and %4 %5, not %2.</translation>
    </message>
    <message>
        <source>%1 muss ein Wert über 0 in SI-Einheiten sein (etwa 220e-6 für 220 µH), nicht %2.</source>
        <translation>%1 must be a value above 0 in SI units (such as 220e-6 for 220 µH), not %2.</translation>
    </message>
    <message>
        <source>%1: %2 ist kein Gehäuse des MC34063; möglich sind DIP-8 und SOIC-8.</source>
        <translation>%1: %2 is no package of the MC34063; the packages are DIP-8 and SOIC-8.</translation>
    </message>
    <message>
        <source>%1 (%2 °C) liegt über %3 (%4 °C); die tiefste Umgebungstemperatur darf nicht über der höchsten liegen.</source>
        <translation>%1 (%2 °C) lies above %3 (%4 °C); the lowest ambient temperature must not lie above the highest.</translation>
    </message>
    <message>
        <source>%1 ist keine Einstellung eines Entwurfs: möglich sind mode, locked, series.NAME, parts.NAME und die Schlüssel von &quot;inputs&quot;.</source>
        <translation>%1 is not a setting of a design: the settings are mode, locked, series.NAME, parts.NAME and the keys of &quot;inputs&quot;.</translation>
    </message>
    <message>
        <source>parts.NAME setzt eine Angabe zu den wirklichen Bauteilen, wie der Entwurf sie unter &quot;parts&quot; speichert: %1 (Widerstände in Ω von 0 bis 100, Toleranzen in Prozent von 0 bis 50, Temperaturen in °C von -55 bis 150, package DIP-8 oder SOIC-8). Die Namen der Bauteile (%2) nehmen ein vorhandenes Bauteil in SI-Einheiten an Stelle des Reihenwerts, etwa parts.L=220e-6; leer (parts.L=) gilt wieder der Reihenwert. Ein Wert außerhalb seines Bereichs wird abgelehnt.</source>
        <translation>parts.NAME sets a fact about the real parts, as the design keeps it under &quot;parts&quot;: %1 (resistances in Ω from 0 to 100, tolerances in percent from 0 to 50, temperatures in °C from -55 to 150, package DIP-8 or SOIC-8). The parts&apos; names (%2) take a part in hand in SI units in place of the series value, such as parts.L=220e-6; empty (parts.L=) gives back the series value. A value outside its range is refused.</translation>
    </message>
    <message>
        <source>Formate von --print: text zeigt die Zeilen des Fensters mit seinen Beschriftungen; json ein Objekt mit inputs, mode, series, parts, valid, fields (Text jedes Ergebnisfelds nach dem Namen des Felds), red (die rot angezeigten Felder), messages, error, ratings und, wenn es keine Bauteilbelastungen gibt, ratings_unavailable; csv eine Kopfzeile und eine Zeile mit denselben Angaben. Die Texte der Felder sind die des Fensters, mit dem Dezimaltrennzeichen der Region (LC_ALL, sonst LC_NUMERIC, sonst LANG); die Eingaben und die Bauteilbelastungen stehen in json und csv als Zahlen mit Punkt.</source>
        <translation>Formats of --print: text shows the window&apos;s rows with its captions; json an object with inputs, mode, series, parts, valid, fields (the text of every result field by the field&apos;s name), red (the fields shown red), messages, error, ratings and, when there are no part ratings, ratings_unavailable; csv a header and one row with the same. The fields&apos; texts are the window&apos;s, with the regional decimal separator (LC_ALL, else LC_NUMERIC, else LANG); the inputs and the part ratings stand in json and csv as numbers with a point.</translation>
    </message>
    <message>
        <source>Schreibt den Entwurf als KiCad-Projekt in AUSGABEORDNER: Schaltplan mit Werten, Belastungen und Footprints, eigene Symbole und das Modell des MC34063 für KiCads Simulator.</source>
        <translation>Writes the design as a KiCad project into OUTPUT_FOLDER: a schematic with values, ratings and footprints, its own symbols and the MC34063&apos;s model for KiCad&apos;s simulator.</translation>
    </message>
    <message>
        <source>AUSGABEORDNER</source>
        <translation>OUTPUT_FOLDER</translation>
    </message>
    <message>
        <source>Schaltregler</source>
        <translation>Switching regulator</translation>
    </message>
    <message>
        <source>Strommesswiderstand</source>
        <translation>Current-sense resistor</translation>
    </message>
    <message>
        <source>Timing-Kondensator</source>
        <translation>Timing capacitor</translation>
    </message>
    <message>
        <source>Ausgangskondensator</source>
        <translation>Output capacitor</translation>
    </message>
    <message>
        <source>Spule</source>
        <translation>Inductor</translation>
    </message>
    <message>
        <source>Schottky-Diode</source>
        <translation>Schottky diode</translation>
    </message>
    <message>
        <source>Spannungsteiler</source>
        <translation>Voltage divider</translation>
    </message>
    <message>
        <source>Treiberwiderstand</source>
        <translation>Driver resistor</translation>
    </message>
    <message>
        <source>Basis-Emitter-Widerstand</source>
        <translation>Base-emitter resistor</translation>
    </message>
    <message>
        <source>Basiswiderstand</source>
        <translation>Base resistor</translation>
    </message>
    <message>
        <source>PNP-Schalttransistor</source>
        <translation>PNP switching transistor</translation>
    </message>
    <message>
        <source>Eingangsspannung der Simulation, steigt beim Einschalten an</source>
        <translation>The simulation&apos;s input voltage, rising at power-on</translation>
    </message>
    <message>
        <source>Last der Simulation, zieht den Ausgangsstrom</source>
        <translation>The simulation&apos;s load, drawing the output current</translation>
    </message>
    <message>
        <source>Sperrspannung</source>
        <translation>Reverse voltage</translation>
    </message>
    <message>
        <source>Spitzenstrom</source>
        <translation>Peak current</translation>
    </message>
    <message>
        <source>Effektivstrom</source>
        <translation>RMS current</translation>
    </message>
    <message>
        <source>Mittelwert des Stroms</source>
        <translation>Mean current</translation>
    </message>
    <message>
        <source>Sättigungsstrom</source>
        <translation>Saturation current</translation>
    </message>
    <message>
        <source>Verlustleistung</source>
        <translation>Power dissipation</translation>
    </message>
    <message>
        <source>Verlustleistung bei Strombegrenzung</source>
        <translation>Power dissipation while limiting</translation>
    </message>
    <message>
        <source>Spannungsfestigkeit</source>
        <translation>Voltage rating</translation>
    </message>
    <message>
        <source>Welligkeitsstrom (effektiv)</source>
        <translation>Ripple current (RMS)</translation>
    </message>
    <message>
        <source>Restwelligkeit ohne ESR</source>
        <translation>Ripple without ESR</translation>
    </message>
    <message>
        <source>Schalterspitzenstrom</source>
        <translation>Switch peak current</translation>
    </message>
    <message>
        <source>Sperrspannung am Schalter</source>
        <translation>Switch off-state voltage</translation>
    </message>
    <message>
        <source>≥ %1</source>
        <translation>≥ %1</translation>
    </message>
    <message>
        <source>%1 mit dem MC34063</source>
        <translation>%1 with the MC34063</translation>
    </message>
    <message>
        <source>Eingaben: Uin %1 bis %2, Uout %3, Iout %4, Restwelligkeit %5, Uf %6, Usat %7, fmin %8, Teilerstrom %9</source>
        <translation>Inputs: Uin %1 to %2, Uout %3, Iout %4, output ripple %5, Uf %6, Usat %7, fmin %8, divider current %9</translation>
    </message>
    <message>
        <source>Transistor: hFE %1, Usat %2</source>
        <translation>Transistor: hFE %1, Usat %2</translation>
    </message>
    <message>
        <source>Simulation: Vsrc steigt beim Einschalten in %2 auf %1, Rload (%3) zieht %4; Vsrc, Rload und das Modell in %5 gehören nicht auf die Platine.</source>
        <translation>Simulation: Vsrc rises to %1 in %2 at power-on, Rload (%3) draws %4; Vsrc, Rload and the models in %5 do not belong on the board.</translation>
    </message>
    <message>
        <source>Transiente bis %1 (Schritt höchstens %2); vout_mean ist der Mittelwert von Vout von %3 bis %4, wo die Ausgangsspannung eingeschwungen ist.</source>
        <translation>Transient to %1 (steps of at most %2); vout_mean is the mean of Vout from %3 to %4, where the output voltage has settled.</translation>
    </message>
    <message>
        <source>Das KiCad-Projekt lässt sich nicht nach %1 schreiben: %2</source>
        <translation>The KiCad project cannot be written to %1: %2</translation>
    </message>
    <message>
        <source>Schalter des MC34063</source>
        <translation>MC34063&apos;s switch</translation>
    </message>
    <message>
        <source>Treiber des MC34063</source>
        <translation>MC34063&apos;s driver</translation>
    </message>
    <message>
        <source>Eigenverbrauch des MC34063</source>
        <translation>MC34063&apos;s own supply</translation>
    </message>
    <message>
        <source>PNP-Transistor</source>
        <translation>PNP transistor</translation>
    </message>
    <message>
        <source>Diode(n)</source>
        <translation>Diode(s)</translation>
    </message>
    <message>
        <source>Spule (Gleichstromwiderstand)</source>
        <translation>Inductor (DC resistance)</translation>
    </message>
    <message>
        <source>Cout (ESR)</source>
        <translation>Cout (ESR)</translation>
    </message>
    <message>
        <source>Spannungsteiler R1, R2</source>
        <translation>Divider R1, R2</translation>
    </message>
    <message>
        <source>Schaltfrequenz</source>
        <translation>Switching frequency</translation>
    </message>
    <message>
        <source>Längste Einschaltzeit ton</source>
        <translation>Longest on-time ton</translation>
    </message>
    <message>
        <source>Ausschaltzeit toff</source>
        <translation>Off-time toff</translation>
    </message>
    <message>
        <source>ton/toff des Oszillators</source>
        <translation>Oscillator&apos;s ton/toff</translation>
    </message>
    <message>
        <source>Benötigtes Tastverhältnis bei minimaler Eingangsspannung</source>
        <translation>Duty cycle needed at the minimum input voltage</translation>
    </message>
    <message>
        <source>Spitzenstrom bei minimaler Eingangsspannung</source>
        <translation>Peak current at the minimum input voltage</translation>
    </message>
    <message>
        <source>Höchster Spitzenstrom im Betrieb</source>
        <translation>Highest peak current in operation</translation>
    </message>
    <message>
        <source>Strombegrenzung</source>
        <translation>Current limit</translation>
    </message>
    <message>
        <source>Höchster Strom der Spule (Sättigungsstrom mindestens)</source>
        <translation>Highest inductor current (saturation current at least)</translation>
    </message>
    <message>
        <source>Höchster Ausgangsstrom</source>
        <translation>Highest output current</translation>
    </message>
    <message>
        <source>Ausgangsspannung</source>
        <translation>Output voltage</translation>
    </message>
    <message>
        <source>Restwelligkeit mit ESR</source>
        <translation>Ripple with ESR</translation>
    </message>
    <message>
        <source>Sperrschichttemperatur des MC34063 bei höchster Umgebungstemperatur</source>
        <translation>MC34063&apos;s junction temperature at the highest ambient temperature</translation>
    </message>
    <message>
        <source>Versorgungsspannung des MC34063</source>
        <translation>MC34063&apos;s supply voltage</translation>
    </message>
    <message>
        <source>Sperrspannung des Schalters</source>
        <translation>Switch&apos;s off-state voltage</translation>
    </message>
    <message>
        <source>Wirkungsgrad</source>
        <translation>Efficiency</translation>
    </message>
    <message>
        <source>Aus Ct (±%1) und der Streuung von Lade- und Entladestrom des Oszillators.</source>
        <translation>From Ct (±%1) and the spread of the oscillator&apos;s charge and discharge currents.</translation>
    </message>
    <message>
        <source>Das Tastverhältnis bleibt mit höchstens %1 unter den zulässigen %2.</source>
        <translation>The duty cycle stays at %1 at most, below the %2 allowed.</translation>
    </message>
    <message>
        <source>Bei hoher Sättigungsspannung und hoher Ausgangsspannung braucht der Wandler ein Tastverhältnis von %1, mehr als die zulässigen %2.</source>
        <translation>With a high saturation voltage and a high output voltage the converter needs a duty cycle of %1, more than the %2 allowed.</translation>
    </message>
    <message>
        <source>Der Spitzenstrom bleibt mit höchstens %1 unter den zulässigen %2 des Schalters.</source>
        <translation>The peak current stays at %1 at most, below the %2 the switch allows.</translation>
    </message>
    <message>
        <source>Mit langer Einschaltzeit (Ct groß, Ladestrom klein) und kleiner Induktivität erreicht der Spitzenstrom %1, mehr als die zulässigen %2 des Schalters.</source>
        <translation>With a long on-time (Ct high, charge current low) and a low inductance the peak current reaches %1, more than the %2 the switch allows.</translation>
    </message>
    <message>
        <source>Auch bei Kurzschluss oder beim Anlauf in ein großes Cout trägt der Schalter höchstens %1, weniger als die zulässigen %2.</source>
        <translation>Even with the output shorted or starting into a large Cout the switch carries %1 at most, less than the %2 allowed.</translation>
    </message>
    <message>
        <source>Bei Kurzschluss oder beim Anlauf in ein großes Cout begrenzt ein MC34063 mit hoher Stromschwelle und Rsc an der unteren Toleranz erst bei %1, mehr als die zulässigen %2 des Schalters.</source>
        <translation>With the output shorted or starting into a large Cout, an MC34063 with a high sense threshold and Rsc at its low tolerance limits only at %1, more than the %2 the switch allows.</translation>
    </message>
    <message>
        <source>Die Spule darf unterhalb von %1 nicht sättigen: so viel Strom erreicht sie bei Kurzschluss oder beim Anlauf.</source>
        <translation>The inductor must not saturate below %1: it carries that much with the output shorted or at start-up.</translation>
    </message>
    <message>
        <source>Auch mit der niedrigsten Strombegrenzung liefert der Wandler über den ganzen Eingangsspannungsbereich mindestens %1, genug für die geforderten %2.</source>
        <translation>Even with the lowest current limit the converter delivers at least %1 over the whole input voltage range, enough for the %2 asked for.</translation>
    </message>
    <message>
        <source>Mit der niedrigsten Strombegrenzung liefert der Wandler nur %1 statt der geforderten %2.</source>
        <translation>With the lowest current limit the converter delivers only %1 instead of the %2 asked for.</translation>
    </message>
    <message>
        <source>Aus der Streuung der Referenzspannung und der Toleranz von R1 und R2 (±%1).</source>
        <translation>From the spread of the reference voltage and the tolerance of R1 and R2 (±%1).</translation>
    </message>
    <message>
        <source>Die Restwelligkeit bleibt mit höchstens %1 unter den geforderten %2.</source>
        <translation>The ripple stays at %1 at most, below the %2 asked for.</translation>
    </message>
    <message>
        <source>Mit Cout an der unteren Toleranz und seinem ESR erreicht die Restwelligkeit %1, mehr als die geforderten %2.</source>
        <translation>With Cout at its low tolerance and its ESR the ripple reaches %1, more than the %2 asked for.</translation>
    </message>
    <message>
        <source>Die Sperrschicht bleibt mit höchstens %1 unter %2.</source>
        <translation>The junction stays at %1 at most, below %2.</translation>
    </message>
    <message>
        <source>Die Sperrschicht erreicht %1, mehr als %2: zulässig bis %3, aber ohne Reserve; ein größeres Gehäuse oder weniger Last hilft.</source>
        <translation>The junction reaches %1, more than %2: allowed up to %3, but without margin; a larger package or less load helps.</translation>
    </message>
    <message>
        <source>Die Sperrschicht erreicht %1, mehr als die zulässigen %3.</source>
        <translation>The junction reaches %1, more than the %3 allowed.</translation>
    </message>
    <message>
        <source>Am MC34063 liegen höchstens %1, nicht mehr als die zulässigen %2.</source>
        <translation>The MC34063 sees %1 at most, no more than the %2 allowed.</translation>
    </message>
    <message>
        <source>Am MC34063 liegen bis zu %1, mehr als die zulässigen %2.</source>
        <translation>The MC34063 sees up to %1, more than the %2 allowed.</translation>
    </message>
    <message>
        <source>Der Schalter sperrt höchstens %1, nicht mehr als die zulässigen %2.</source>
        <translation>The switch blocks %1 at most, no more than the %2 allowed.</translation>
    </message>
    <message>
        <source>Der Schalter muss bis zu %1 sperren, mehr als die zulässigen %2.</source>
        <translation>The switch must block up to %1, more than the %2 allowed.</translation>
    </message>
    <message>
        <source>Rechnet den Entwurf mit den gewählten Bauteilen nach (wie gebaut) und über die Toleranzen der Bauteile und die Streuung des MC34063 (ungünstigste Fälle), mit den Verlusten je Bauteil, im Format text (voreingestellt), json oder csv.</source>
        <translation>Computes the design again with the chosen parts (as built) and over the parts&apos; tolerances and the MC34063&apos;s spread (worst case), with the losses of each part, in the format text (the default), json or csv.</translation>
    </message>
    <message>
        <source>Zieht ANZAHL gebaute Wandler zufällig innerhalb der Toleranzen und der Streuung und gibt je Wandler eine CSV-Zeile aus, danach eine Zusammenfassung auf der Fehlerausgabe.</source>
        <translation>Draws COUNT built converters at random within the tolerances and the spread and writes a CSV line for each, then a summary on standard error.</translation>
    </message>
    <message>
        <source>--worst-case nimmt jedes Bauteil mit seinem Wert aus der Reihe oder dem Wert, den der Entwurf unter parts angibt, und seiner Toleranz (L, Ct, Cout aus den Angaben zu den Bauteilen, die Widerstände nach ihrer E-Reihe), den MC34063 mit der Streuung seines Datenblatts. Jede Zeile der ungünstigsten Fälle nennt Minimum, typischen Wert, Maximum, die Grenze, ob sie eingehalten ist, und den Grund. json gibt ein Objekt mit as_built, corners (je Zeile quantity, min, typical, max, limit, held, reason), junction_temperature_max_C, losses_W je Bauteil, efficiency, part_stress und curves aus. Rückgabewert 1, wenn eine Zeile nicht eingehalten ist, mit dem Grund auf der Fehlerausgabe. --monte-carlo zieht ANZAHL (1 bis %1) Wandler gleichverteilt innerhalb derselben Bereiche; --seed STARTWERT (voreingestellt %2) wählt die Folge, derselbe Startwert gibt auf jedem Rechner dieselben Wandler. Die Zeilen enthalten design, output_voltage_V, frequency_Hz, current_limit_A, switch_peak_A, output_current_max_A, ripple_Vpp, junction_temperature_C und meets_checks (1, wenn der Wandler die Prüfungen erfüllt).</source>
        <translation>--worst-case takes each part with its series value or the value the design gives under parts, and its tolerance (L, Ct, Cout from the facts about the parts, the resistors from their E series), and the MC34063 with its data sheet&apos;s spread. Each row of the worst case gives the minimum, typical value, maximum, the limit, whether it holds, and the reason. json writes an object with as_built, corners (each row quantity, min, typical, max, limit, held, reason), junction_temperature_max_C, losses_W by part, efficiency, part_stress and curves. Exit status 1 when a row does not hold, with the reason on standard error. --monte-carlo draws COUNT (1 to %1) converters uniformly within the same ranges; --seed SEED (default %2) chooses the sequence, and the same seed gives the same converters on every machine. The lines hold design, output_voltage_V, frequency_Hz, current_limit_A, switch_peak_A, output_current_max_A, ripple_Vpp, junction_temperature_C and meets_checks (1 when the converter meets the checks).</translation>
    </message>
    <message>
        <source>ANZAHL</source>
        <translation>COUNT</translation>
    </message>
    <message>
        <source>STARTWERT</source>
        <translation>SEED</translation>
    </message>
    <message>
        <source>%1 ist kein Format von --worst-case: möglich sind text, json und csv.</source>
        <translation>%1 is not a format of --worst-case: the formats are text, json and csv.</translation>
    </message>
    <message>
        <source>%1 ist keine Anzahl von Entwürfen von 1 bis %2 für --monte-carlo.</source>
        <translation>%1 is not a count of designs from 1 to %2 for --monte-carlo.</translation>
    </message>
    <message>
        <source>%1 ist kein Startwert für --seed: erlaubt sind ganze Zahlen von 0 bis %2.</source>
        <translation>%1 is not a seed for --seed: whole numbers from 0 to %2 are allowed.</translation>
    </message>
    <message>
        <source>Wie gebaut (typische Werte des MC34063, Bauteile wie gewählt):</source>
        <translation>As built (the MC34063&apos;s typical values, the parts as chosen):</translation>
    </message>
    <message>
        <source>Entwurf</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>gebaut</source>
        <translation>built</translation>
    </message>
    <message>
        <source>Bauteile:</source>
        <translation>Parts:</translation>
    </message>
    <message>
        <source>%1 = %2 ±%3 aus der Reihe</source>
        <translation>%1 = %2 ±%3 from the series</translation>
    </message>
    <message>
        <source>%1 = %2 ±%3 vom Benutzer</source>
        <translation>%1 = %2 ±%3 from the user</translation>
    </message>
    <message>
        <source>Ungünstigste Fälle (Toleranzen der Bauteile, Streuung des MC34063 laut Datenblatt):</source>
        <translation>Worst case (the parts&apos; tolerances, the MC34063&apos;s spread from its data sheet):</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>typisch</source>
        <translation>typical</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>Grenze</source>
        <translation>Limit</translation>
    </message>
    <message>
        <source>NICHT ERFÜLLT</source>
        <translation>NOT HELD</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>warning</translation>
    </message>
    <message>
        <source>Verluste bei %1 Eingangsspannung und %2 Ausgangsstrom:</source>
        <translation>Losses at %1 input voltage and %2 output current:</translation>
    </message>
    <message>
        <source>Wirkungsgrad: %1</source>
        <translation>Efficiency: %1</translation>
    </message>
    <message>
        <source>Weitere Belastungen bei Volllast:</source>
        <translation>Further stresses at full load:</translation>
    </message>
    <message>
        <source>Eingangskondensator: mindestens %1 für %2 Restwelligkeit (1 % der minimalen Eingangsspannung), Rippelstrom %3 (effektiv)</source>
        <translation>Input capacitor: at least %1 for %2 ripple (1 % of the minimum input voltage), ripple current %3 (rms)</translation>
    </message>
    <message>
        <source>Verlustleistung je Diode: %1</source>
        <translation>Power in each diode: %1</translation>
    </message>
    <message>
        <source>Verlustleistung des PNP-Transistors: %1, von Rb: %2, von Rbe: %3</source>
        <translation>Power in the PNP transistor: %1, in Rb: %2, in Rbe: %3</translation>
    </message>
    <message>
        <source>Rsc führt zusätzlich den Basisstrom von bis zu %1; seine Verlustleistung: %2</source>
        <translation>Rsc also carries the base current of up to %1; its power: %2</translation>
    </message>
    <message>
        <source>Verlustleistung von Rsc: %1</source>
        <translation>Power in Rsc: %1</translation>
    </message>
    <message>
        <source>Monte Carlo: %1 gebaute Wandler aus Startwert %2; %3 davon erfüllen die Prüfungen des Entwurfs (%4).</source>
        <translation>Monte Carlo: %1 built converters from seed %2; %3 of them meet the design&apos;s checks (%4).</translation>
    </message>
    <message>
        <source>%1: Mittel %2, von %3 bis %4 (typischer Entwurf: %5)</source>
        <translation>%1: mean %2, from %3 to %4 (typical design: %5)</translation>
    </message>
    <message>
        <source>  %1 … %2: %3</source>
        <translation>  %1 … %2: %3</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Ferolan-Entwurf (*.ferolan)</source>
        <translation>Ferolan design (*.ferolan)</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Der Entwurf %1 wurde geändert. Sollen die Änderungen gespeichert werden?</source>
        <translation>The design %1 has been changed. Do you want to save the changes?</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Entwurf öffnen</source>
        <translation>Open Design</translation>
    </message>
    <message>
        <source>Entwurf speichern unter</source>
        <translation>Save Design As</translation>
    </message>
    <message>
        <source>Ordner für das KiCad-Projekt</source>
        <translation>Folder for the KiCad Project</translation>
    </message>
</context>
<context>
    <name>KicadItem</name>
    <message>
        <source>Das KiCad-Projekt steht in %1.</source>
        <translation>The KiCad project is in %1.</translation>
    </message>
    <message>
        <source>Als &amp;KiCad-Projekt exportieren…</source>
        <translation>Export as &amp;KiCad Project…</translation>
    </message>
</context>
<context>
    <name>ferolan::DesignFiles</name>
    <message>
        <source>&amp;Öffnen…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>&amp;Zuletzt geöffnet</source>
        <translation>Open &amp;Recent</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Speichern &amp;unter…</source>
        <translation>Save &amp;As…</translation>
    </message>
    <message>
        <source>Der Entwurf %1 wurde geöffnet; dabei wurde Folgendes angepasst oder übergangen:</source>
        <translation>The design %1 was opened; in doing so, the following was adjusted or passed over:</translation>
    </message>
    <message>
        <source>Entwurf</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>%1[*] — Ferolan</source>
        <translation>%1[*] — Ferolan</translation>
    </message>
</context>
<context>
    <name>ferolan::FactsEditor</name>
    <message>
        <source>Gleichstromwiderstand der Spule</source>
        <translation>DC resistance of the inductor</translation>
    </message>
    <message>
        <source>ESR des Ausgangskondensators</source>
        <translation>ESR of the output capacitor</translation>
    </message>
    <message>
        <source>Toleranz von L ±</source>
        <translation>Tolerance of L ±</translation>
    </message>
    <message>
        <source>Toleranz von Ct ±</source>
        <translation>Tolerance of Ct ±</translation>
    </message>
    <message>
        <source>Toleranz von Cout ±</source>
        <translation>Tolerance of Cout ±</translation>
    </message>
    <message>
        <source>Tiefste Umgebungstemperatur</source>
        <translation>Lowest ambient temperature</translation>
    </message>
    <message>
        <source>Höchste Umgebungstemperatur</source>
        <translation>Highest ambient temperature</translation>
    </message>
    <message>
        <source>Rbe</source>
        <translation>Rbe</translation>
    </message>
    <message>
        <source>Rb</source>
        <translation>Rb</translation>
    </message>
    <message>
        <source>Rsc</source>
        <translation>Rsc</translation>
    </message>
    <message>
        <source>R (Treiber)</source>
        <translation>R (driver)</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Cout</source>
        <translation>Cout</translation>
    </message>
    <message>
        <source>R1</source>
        <translation>R1</translation>
    </message>
    <message>
        <source>R2</source>
        <translation>R2</translation>
    </message>
    <message>
        <source>Ct</source>
        <translation>Ct</translation>
    </message>
    <message>
        <source>Verluste, Toleranzen und Umgebung</source>
        <translation>Losses, tolerances and surroundings</translation>
    </message>
    <message>
        <source>Vorhandene Bauteile (leer: Wert der Reihe)</source>
        <translation>Parts in hand (empty: the series value)</translation>
    </message>
    <message>
        <source>Gehäuse des MC34063</source>
        <translation>Package of the MC34063</translation>
    </message>
    <message>
        <source>„%1“ ist kein Wert. Möglich sind etwa „220µ“, „220u“, „%2“ oder „%3“.</source>
        <translation>“%1” is no value. Values read like “220µ”, “220u”, “%2” or “%3”.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Zahl. Möglich ist etwa „%2“.</source>
        <translation>“%1” is no number. A number reads like “%2”.</translation>
    </message>
    <message>
        <source>Der Wert eines Bauteils muss über 0 liegen.</source>
        <translation>A part’s value must be above 0.</translation>
    </message>
    <message>
        <source>Erlaubt sind Werte von %1 bis %2 %3.</source>
        <translation>Values from %1 to %2 %3 are allowed.</translation>
    </message>
    <message>
        <source>Die tiefste Umgebungstemperatur darf nicht über der höchsten liegen.</source>
        <translation>The lowest ambient temperature must not lie above the highest.</translation>
    </message>
</context>
<context>
    <name>ferolan::LanguageMenu</name>
    <message>
        <source>Sp&amp;rache</source>
        <translation>&amp;Language</translation>
    </message>
</context>
<context>
    <name>ferolan::LockLabel</name>
    <message>
        <source>Eingangsspannungen gekoppelt</source>
        <translation>Input voltages linked</translation>
    </message>
    <message>
        <source>Eingangsspannungen getrennt</source>
        <translation>Input voltages unlinked</translation>
    </message>
    <message>
        <source>Minimale und maximale Eingangsspannung sind gekoppelt (Strg+L)</source>
        <translation>Minimum and maximum input voltage are linked (Ctrl+L)</translation>
    </message>
    <message>
        <source>Minimale und maximale Eingangsspannung sind getrennt (Strg+L)</source>
        <translation>Minimum and maximum input voltage are unlinked (Ctrl+L)</translation>
    </message>
</context>
<context>
    <name>ferolan::ProgramMenu</name>
    <message>
        <source>&amp;Menü</source>
        <translation>&amp;Menu</translation>
    </message>
    <message>
        <source>Menü</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Entwurfsdateien, Bericht und Sprache (Alt+M)</source>
        <translation>Design files, report and language (Alt+M)</translation>
    </message>
</context>
<context>
    <name>ferolan::Report</name>
    <message>
        <source>Ausgangsstrom</source>
        <translation>Output current</translation>
    </message>
    <message>
        <source>Welligkeit der Ausgangsspannung</source>
        <translation>Output voltage ripple</translation>
    </message>
    <message>
        <source>Minimale Oszillatorfrequenz</source>
        <translation>Minimum oscillator frequency</translation>
    </message>
    <message>
        <source>Flussspannung der Diode</source>
        <translation>Diode forward voltage</translation>
    </message>
    <message>
        <source>Sättigungsspannung des Schalters</source>
        <translation>Switch saturation voltage</translation>
    </message>
    <message>
        <source>Strom durch den Spannungsteiler</source>
        <translation>Divider current</translation>
    </message>
    <message>
        <source>Stromverstärkung des Transistors</source>
        <translation>Transistor current gain</translation>
    </message>
    <message>
        <source>Eingangsspannung</source>
        <translation>Input voltage</translation>
    </message>
    <message>
        <source>Ausgangsspannung</source>
        <translation>Output voltage</translation>
    </message>
    <message>
        <source>höchstens %1</source>
        <translation>at most %1</translation>
    </message>
    <message>
        <source>Tastverhältnis Ton/(Ton+Toff)</source>
        <translation>Duty cycle Ton/(Ton+Toff)</translation>
    </message>
    <message>
        <source>R1 = %1, R2 = %2</source>
        <translation>R1 = %1, R2 = %2</translation>
    </message>
    <message>
        <source>Ausgangsspannung mit dem gewählten Teiler</source>
        <translation>Output voltage with the chosen divider</translation>
    </message>
    <message>
        <source>%1 (%2), Bereich %3</source>
        <translation>%1 (%2), range %3</translation>
    </message>
    <message>
        <source>Wirkungsgrad</source>
        <translation>Efficiency</translation>
    </message>
    <message>
        <source>Verlustleistung im MC34063</source>
        <translation>Power dissipated in the MC34063</translation>
    </message>
    <message>
        <source>Der Wirkungsgrad enthält die Verluste in Spule und Kondensatoren nicht.</source>
        <translation>The efficiency leaves out the losses in the inductor and the capacitors.</translation>
    </message>
    <message>
        <source>eingehalten</source>
        <translation>met</translation>
    </message>
    <message>
        <source>überschritten</source>
        <translation>exceeded</translation>
    </message>
    <message>
        <source>Keine Bauteilbelastungen.</source>
        <translation>No part ratings.</translation>
    </message>
    <message>
        <source>der eigene Ort des Programms ist unbekannt</source>
        <translation>the program&apos;s own location is unknown</translation>
    </message>
    <message>
        <source>Bericht speichern</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>Drucken ist nicht möglich, das Druckmodul fehlt: %1</source>
        <translation>Printing is not possible, the print module is missing: %1</translation>
    </message>
    <message>
        <source>Der Bericht konnte nicht gedruckt werden.</source>
        <translation>The report could not be printed.</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Ferolan – Entwurfsbericht: %1</source>
        <translation>Ferolan – design report: %1</translation>
    </message>
    <message>
        <source>Der Bericht kann nicht als %1 gespeichert werden: %2</source>
        <translation>The report cannot be saved as %1: %2</translation>
    </message>
    <message>
        <source>Das Format von %1 ist unbekannt: ein Bericht wird als .pdf, .html oder .csv geschrieben.</source>
        <translation>The format of %1 is unknown: a report is written as .pdf, .html or .csv.</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>Bauteil</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>Berechnet</source>
        <translation>Computed</translation>
    </message>
    <message>
        <source>Gewählt</source>
        <translation>Chosen</translation>
    </message>
    <message>
        <source>Reihe</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Belastung</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Keine Meldungen.</source>
        <translation>No messages.</translation>
    </message>
    <message>
        <source>Signalverlauf</source>
        <translation>Waveforms</translation>
    </message>
    <message>
        <source>Betriebsbedingungen</source>
        <translation>Operating conditions</translation>
    </message>
    <message>
        <source>Schaltung</source>
        <translation>Circuit</translation>
    </message>
    <message>
        <source>Schaltplan %1</source>
        <translation>Schematic %1</translation>
    </message>
    <message>
        <source>Stückliste</source>
        <translation>Bill of materials</translation>
    </message>
    <message>
        <source>Prüfungen und Meldungen</source>
        <translation>Checks and messages</translation>
    </message>
    <message>
        <source>Bauteilbelastungen</source>
        <translation>Part ratings</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Warnungen</source>
        <translation>Warnings</translation>
    </message>
    <message>
        <source>Spulenstrom und Schalterspannung über zwei Perioden</source>
        <translation>Inductor current and switch voltage over two periods</translation>
    </message>
    <message>
        <source>Bericht…</source>
        <translation>Report…</translation>
    </message>
    <message>
        <source>Spitzenstrom %1</source>
        <translation>Peak current %1</translation>
    </message>
    <message>
        <source>Mittelwert %1</source>
        <translation>Average %1</translation>
    </message>
    <message>
        <source>Effektivwert %1</source>
        <translation>RMS %1</translation>
    </message>
    <message>
        <source>Sperrspannung ≥ %1</source>
        <translation>Reverse voltage ≥ %1</translation>
    </message>
    <message>
        <source>Eingangskondensator</source>
        <translation>Input capacitor</translation>
    </message>
    <message>
        <source>Spannungsfestigkeit ≥ %1</source>
        <translation>Voltage rating ≥ %1</translation>
    </message>
    <message>
        <source>PNP-Schalttransistor</source>
        <translation>PNP switching transistor</translation>
    </message>
    <message>
        <source>Effektivstrom %1</source>
        <translation>RMS current %1</translation>
    </message>
    <message>
        <source>Basis-Emitter-Widerstand</source>
        <translation>Base-emitter resistor</translation>
    </message>
    <message>
        <source>Basiswiderstand</source>
        <translation>Base resistor</translation>
    </message>
    <message>
        <source>Strommesswiderstand</source>
        <translation>Current-sense resistor</translation>
    </message>
    <message>
        <source>Verlustleistung %1</source>
        <translation>Power %1</translation>
    </message>
    <message>
        <source>bei Strombegrenzung bis %1</source>
        <translation>up to %1 while limiting the current</translation>
    </message>
    <message>
        <source>Spule</source>
        <translation>Inductor</translation>
    </message>
    <message>
        <source>Sättigungsstrom ≥ %1</source>
        <translation>Saturation current ≥ %1</translation>
    </message>
    <message>
        <source>Schottky-Diode</source>
        <translation>Schottky diode</translation>
    </message>
    <message>
        <source>Schottky-Diode am Eingang</source>
        <translation>Schottky diode at the input</translation>
    </message>
    <message>
        <source>Schottky-Diode am Ausgang</source>
        <translation>Schottky diode at the output</translation>
    </message>
    <message>
        <source>Ausgangskondensator</source>
        <translation>Output capacitor</translation>
    </message>
    <message>
        <source>Welligkeitsstrom %1 eff.</source>
        <translation>Ripple current %1 rms</translation>
    </message>
    <message>
        <source>Restwelligkeit %1 ohne ESR</source>
        <translation>Ripple %1 without ESR</translation>
    </message>
    <message>
        <source>Spannungsteiler</source>
        <translation>Voltage divider</translation>
    </message>
    <message>
        <source>Timing-Kondensator</source>
        <translation>Timing capacitor</translation>
    </message>
    <message>
        <source>Schaltregler</source>
        <translation>Switching regulator</translation>
    </message>
    <message>
        <source>Schalterspitzenstrom %1</source>
        <translation>Switch peak current %1</translation>
    </message>
    <message>
        <source>Sperrspannung am Schalter %1</source>
        <translation>Switch off-state voltage %1</translation>
    </message>
    <message>
        <source>Periode T = ton + toff = %1</source>
        <translation>Period T = ton + toff = %1</translation>
    </message>
    <message>
        <source>Strom bei minimaler, Sperrspannung bei maximaler Eingangsspannung</source>
        <translation>Current at the minimum, off-state voltage at the maximum input voltage</translation>
    </message>
    <message>
        <source>Sättigungsspannung des Transistors</source>
        <translation>Transistor saturation voltage</translation>
    </message>
    <message>
        <source>Höchster Spitzenstrom des Schalters, bei Uin = %1</source>
        <translation>Highest switch peak current, at Uin = %1</translation>
    </message>
    <message>
        <source>nicht bewertbar</source>
        <translation>cannot be judged</translation>
    </message>
    <message>
        <source>Das PDF ließ sich nicht zeichnen.</source>
        <translation>The PDF could not be drawn.</translation>
    </message>
    <message>
        <source>Simulation: Eingangsspannung (V)</source>
        <translation>Simulation: input voltage (V)</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Entwurf</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Treiberwiderstand an Pin 8</source>
        <translation>Driver resistor at pin 8</translation>
    </message>
    <message>
        <source>%1 (vorhanden)</source>
        <translation>%1 (in hand)</translation>
    </message>
    <message>
        <source>t / %1</source>
        <translation>t / %1</translation>
    </message>
    <message>
        <source>Spulenstrom</source>
        <translation>Inductor current</translation>
    </message>
    <message>
        <source>Schalterspannung</source>
        <translation>Switch voltage</translation>
    </message>
    <message>
        <source>gefordert %1, nach der Gleichung %2</source>
        <translation>asked for %1, by the equation %2</translation>
    </message>
    <message>
        <source>gefordert %1</source>
        <translation>asked for %1</translation>
    </message>
    <message>
        <source>Mittlere Ausgangsspannung</source>
        <translation>Mean output voltage</translation>
    </message>
    <message>
        <source>%1 mit dem gewählten Teiler</source>
        <translation>%1 with the chosen divider</translation>
    </message>
    <message>
        <source>Restwelligkeit</source>
        <translation>Ripple</translation>
    </message>
    <message>
        <source>Spitzenstrom der Spule im Betrieb</source>
        <translation>Inductor peak current in operation</translation>
    </message>
    <message>
        <source>Ipeak %1, Strombegrenzung %2</source>
        <translation>Ipeak %1, current limit %2</translation>
    </message>
    <message>
        <source>Spitzenstrom der Spule beim Einschalten</source>
        <translation>Inductor peak current at power-on</translation>
    </message>
    <message>
        <source>Nennstrom der Spule %1</source>
        <translation>inductor rating %1</translation>
    </message>
    <message>
        <source>Längste Einschaltzeit</source>
        <translation>Longest on-time</translation>
    </message>
    <message>
        <source>ton %1</source>
        <translation>ton %1</translation>
    </message>
    <message>
        <source>Pulsrate</source>
        <translation>Pulse rate</translation>
    </message>
    <message>
        <source>zur Information: der MC34063 lässt Takte aus</source>
        <translation>for information: the MC34063 skips cycles</translation>
    </message>
    <message>
        <source>Anlaufzeit bis 90 % der Ausgangsspannung</source>
        <translation>Start-up time to 90 % of the output voltage</translation>
    </message>
    <message>
        <source>nicht erreicht</source>
        <translation>not reached</translation>
    </message>
    <message>
        <source>Mittlerer Eingangsstrom</source>
        <translation>Mean input current</translation>
    </message>
    <message>
        <source>Schätzung der Bauteilbelastungen %1</source>
        <translation>the part ratings’ estimate %1</translation>
    </message>
    <message>
        <source>Bei %1 Eingang</source>
        <translation>At %1 input</translation>
    </message>
    <message>
        <source>Im Schaltkreis hat die Spule %1 Gleichstromwiderstand und der Ausgangskondensator %2 ESR.</source>
        <translation>In the circuit the inductor has %1 DC resistance and the output capacitor %2 ESR.</translation>
    </message>
    <message>
        <source>Dieser Entwurf ist noch nicht simuliert.</source>
        <translation>This design is not simulated yet.</translation>
    </message>
    <message>
        <source>Einschalten: Ausgangsspannung über die ganze Simulation</source>
        <translation>Power-on: the output voltage over the whole simulation</translation>
    </message>
    <message>
        <source>Die letzten 200 µs: Ausgangsspannung, Spulenstrom, Schalterspannung</source>
        <translation>The last 200 µs: output voltage, inductor current, switch voltage</translation>
    </message>
    <message>
        <source>Ungünstigste Fälle</source>
        <translation>Worst case</translation>
    </message>
    <message>
        <source>Der Entwurf, wie er gebaut wird</source>
        <translation>The design as built</translation>
    </message>
    <message>
        <source>Gebaut</source>
        <translation>As built</translation>
    </message>
    <message>
        <source>Gebaut mit: %1</source>
        <translation>Built with: %1</translation>
    </message>
    <message>
        <source>Ecken über Toleranzen, Streuung und Temperatur</source>
        <translation>Corners over tolerances, spread and temperature</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Typisch</source>
        <translation>Typical</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Grenze</source>
        <translation>Limit</translation>
    </message>
    <message>
        <source>Bewertung</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Höchste Sperrschichttemperatur des MC34063: %1</source>
        <translation>Highest junction temperature of the MC34063: %1</translation>
    </message>
    <message>
        <source>Verluste bei Volllast, %1</source>
        <translation>Losses at full load, %1</translation>
    </message>
    <message>
        <source>Weitere Belastungen bei Volllast</source>
        <translation>Further stresses at full load</translation>
    </message>
    <message>
        <source>Kurven</source>
        <translation>Curves</translation>
    </message>
    <message>
        <source>Monte Carlo</source>
        <translation>Monte Carlo</translation>
    </message>
    <message>
        <source>Begründung</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Startwert</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>Wandler</source>
        <translation>Converters</translation>
    </message>
    <message>
        <source>Davon erfüllen die Prüfungen</source>
        <translation>Of these meet the checks</translation>
    </message>
    <message>
        <source>Von (%1)</source>
        <translation>From (%1)</translation>
    </message>
    <message>
        <source>Bis (%1)</source>
        <translation>To (%1)</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>berechnet</source>
        <translation>computed</translation>
    </message>
    <message>
        <source>%1 (vom Benutzer)</source>
        <translation>%1 (from the user)</translation>
    </message>
    <message>
        <source>nicht erfüllt</source>
        <translation>fails</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>warning</translation>
    </message>
    <message>
        <source>erfüllt</source>
        <translation>holds</translation>
    </message>
    <message>
        <source>Verluste insgesamt</source>
        <translation>Total losses</translation>
    </message>
    <message>
        <source>Wirkungsgrad mit allen Verlusten</source>
        <translation>Efficiency with all losses</translation>
    </message>
    <message>
        <source>Eingangskondensator für %1 Restwelligkeit (1 % der minimalen Eingangsspannung)</source>
        <translation>Input capacitor for %1 ripple (1 % of the minimum input voltage)</translation>
    </message>
    <message>
        <source>mindestens %1, Rippelstrom %2 (effektiv)</source>
        <translation>at least %1, ripple current %2 (rms)</translation>
    </message>
    <message>
        <source>Verlustleistung je Diode</source>
        <translation>Power dissipated in each diode</translation>
    </message>
    <message>
        <source>Verlustleistung des PNP-Transistors</source>
        <translation>Power dissipated in the PNP transistor</translation>
    </message>
    <message>
        <source>Verlustleistung von Rb</source>
        <translation>Power dissipated in Rb</translation>
    </message>
    <message>
        <source>Verlustleistung von Rbe</source>
        <translation>Power dissipated in Rbe</translation>
    </message>
    <message>
        <source>Basisstrom des PNP-Transistors, den Rsc zusätzlich führt</source>
        <translation>Base current of the PNP transistor that Rsc carries too</translation>
    </message>
    <message>
        <source>Verlustleistung von Rsc</source>
        <translation>Power dissipated in Rsc</translation>
    </message>
    <message>
        <source>Wirkungsgrad über dem Ausgangsstrom</source>
        <translation>Efficiency against output current</translation>
    </message>
    <message>
        <source>Uin = %1</source>
        <translation>Uin = %1</translation>
    </message>
    <message>
        <source>Verluste bei Volllast über der Eingangsspannung</source>
        <translation>Losses at full load against input voltage</translation>
    </message>
    <message>
        <source>Verlustleistung</source>
        <translation>Power dissipation</translation>
    </message>
    <message>
        <source>Insgesamt</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Mittel %1, von %2 bis %3; gestrichelt: typisch %4</source>
        <translation>Mean %1, from %2 to %3; dashed: typical %4</translation>
    </message>
    <message>
        <source>Kein ungünstigster Fall.</source>
        <translation>No worst case.</translation>
    </message>
    <message>
        <source>bei %1 Eingangsspannung und %2 Ausgangsstrom</source>
        <translation>at %1 input voltage and %2 output current</translation>
    </message>
    <message>
        <source>%1 gebaute Wandler, gezogen innerhalb der Toleranzen und der Streuung des MC34063 aus dem Startwert %2: %3 davon (%4) erfüllen die Prüfungen des Entwurfs.</source>
        <translation>%1 built converters, drawn within the tolerances and the MC34063&apos;s spread from the seed %2: %3 of them (%4) meet the design&apos;s checks.</translation>
    </message>
    <message>
        <source>Gebaute Wandler, gezogen innerhalb der Toleranzen und der Streuung</source>
        <translation>Built converters, drawn within the tolerances and the spread</translation>
    </message>
    <message>
        <source>Davon erfüllen die Prüfungen des Entwurfs</source>
        <translation>Of these meet the design&apos;s checks</translation>
    </message>
</context>
<context>
    <name>ferolan::ReportWindow</name>
    <message>
        <source>Betriebsbedingungen</source>
        <translation>Operating conditions</translation>
    </message>
    <message>
        <source>Schaltplan</source>
        <translation>Schematic</translation>
    </message>
    <message>
        <source>Spulenstrom und Schalterspannung über zwei Perioden</source>
        <translation>Inductor current and switch voltage over two periods</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>Bauteil</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>Berechnet</source>
        <translation>Computed</translation>
    </message>
    <message>
        <source>Gewählt</source>
        <translation>Chosen</translation>
    </message>
    <message>
        <source>Reihe</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Belastung</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Stückliste</source>
        <translation>Bill of materials</translation>
    </message>
    <message>
        <source>Prüfung</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Grenze</source>
        <translation>Limit</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Prüfungen</source>
        <translation>Checks</translation>
    </message>
    <message>
        <source>Bauteilbelastungen</source>
        <translation>Part ratings</translation>
    </message>
    <message>
        <source>Als &amp;PDF speichern…</source>
        <translation>Save as &amp;PDF…</translation>
    </message>
    <message>
        <source>Als &amp;HTML speichern…</source>
        <translation>Save as &amp;HTML…</translation>
    </message>
    <message>
        <source>Stückliste als &amp;CSV…</source>
        <translation>Bill of materials as &amp;CSV…</translation>
    </message>
    <message>
        <source>&amp;Drucken…</source>
        <translation>P&amp;rint…</translation>
    </message>
    <message>
        <source>Als &amp;Text kopieren</source>
        <translation>Copy as &amp;text</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Schaltung</source>
        <translation>Circuit</translation>
    </message>
    <message>
        <source>Signalverlauf</source>
        <translation>Waveforms</translation>
    </message>
    <message>
        <source>Prüfungen und Meldungen</source>
        <translation>Checks and messages</translation>
    </message>
    <message>
        <source>Ferolan – Bericht</source>
        <translation>Ferolan – Report</translation>
    </message>
    <message>
        <source>Entwurfsbericht: %1</source>
        <translation>Design report: %1</translation>
    </message>
    <message>
        <source>Keine Meldungen.</source>
        <translation>No messages.</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>HTML-Seite (*.html *.htm)</source>
        <translation>HTML page (*.html *.htm)</translation>
    </message>
    <message>
        <source>CSV-Tabelle (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>ferolan-bericht-%1.%2</source>
        <translation>ferolan-report-%1.%2</translation>
    </message>
    <message>
        <source>Ferolan – Entwurfsbericht: %1</source>
        <translation>Ferolan – design report: %1</translation>
    </message>
    <message>
        <source>Bewertung</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Bauteile und Umgebung</source>
        <translation>Parts and surroundings</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
</context>
<context>
    <name>ferolan::SimulationSection</name>
    <message numerus="yes">
        <source>Mit ngspice simuliert: %n Zeitpunkte in %1 Rechenzeit.</source>
        <translation>
            <numerusform>Simulated with ngspice: %n time point in %1 of processor time.</numerusform>
            <numerusform>Simulated with ngspice: %n time points in %1 of processor time.</numerusform>
        </translation>
    </message>
    <message>
        <source>Simulation &amp;abbrechen</source>
        <translation>Cancel si&amp;mulation</translation>
    </message>
    <message>
        <source>Simulation abbrechen</source>
        <translation>Cancel simulation</translation>
    </message>
    <message>
        <source>Simulation läuft</source>
        <translation>Simulation running</translation>
    </message>
    <message>
        <source>Ergebnisse der Simulation</source>
        <translation>Results of the simulation</translation>
    </message>
    <message>
        <source>Die Simulation beginnt, sobald die Eingabe ruht.</source>
        <translation>The simulation starts as soon as the typing rests.</translation>
    </message>
    <message>
        <source>ngspice simuliert den Entwurf …</source>
        <translation>ngspice simulates the design …</translation>
    </message>
</context>
<context>
    <name>ferolan::TForm1</name>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Diode / MC34063</source>
        <translation>Diode / MC34063</translation>
    </message>
    <message>
        <source>Transistor</source>
        <translation>Transistor</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Step-Down</source>
        <translation>Step-Down</translation>
    </message>
    <message>
        <source>Step-Up</source>
        <translation>Step-Up</translation>
    </message>
    <message>
        <source>Inverter</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>Step-Up/Down</source>
        <translation>Step-Up/Down</translation>
    </message>
    <message>
        <source>Output Ripple</source>
        <translation>Output Ripple</translation>
    </message>
    <message>
        <source>Divider Current</source>
        <translation>Divider Current</translation>
    </message>
    <message>
        <source>Minimale Eingangsspannung</source>
        <translation>Minimum input voltage</translation>
    </message>
    <message>
        <source>Minimale Eingangsspannung, Volt</source>
        <translation>Minimum input voltage, volts</translation>
    </message>
    <message>
        <source>Minimale Eingangsspannung, Zehntelvolt</source>
        <translation>Minimum input voltage, tenths of a volt</translation>
    </message>
    <message>
        <source>Maximale Eingangsspannung</source>
        <translation>Maximum input voltage</translation>
    </message>
    <message>
        <source>Maximale Eingangsspannung, Volt</source>
        <translation>Maximum input voltage, volts</translation>
    </message>
    <message>
        <source>Maximale Eingangsspannung, Zehntelvolt</source>
        <translation>Maximum input voltage, tenths of a volt</translation>
    </message>
    <message>
        <source>Ausgangsspannung</source>
        <translation>Output voltage</translation>
    </message>
    <message>
        <source>Ausgangsspannung, Volt</source>
        <translation>Output voltage, volts</translation>
    </message>
    <message>
        <source>Ausgangsspannung, Zehntelvolt</source>
        <translation>Output voltage, tenths of a volt</translation>
    </message>
    <message>
        <source>Ausgangsstrom</source>
        <translation>Output current</translation>
    </message>
    <message>
        <source>Ausgangsstrom, Milliampere</source>
        <translation>Output current, milliamperes</translation>
    </message>
    <message>
        <source>Welligkeit Uout</source>
        <translation>Ripple of Uout</translation>
    </message>
    <message>
        <source>Welligkeit der Ausgangsspannung, Millivolt Spitze-Spitze</source>
        <translation>Output voltage ripple, millivolts peak to peak</translation>
    </message>
    <message>
        <source>Flußspannung Diode</source>
        <translation>Diode forward voltage</translation>
    </message>
    <message>
        <source>Flussspannung der Diode, Millivolt</source>
        <translation>Forward voltage of the diode, millivolts</translation>
    </message>
    <message>
        <source>Oszillatorfrequenz</source>
        <translation>Oscillator frequency</translation>
    </message>
    <message>
        <source>Minimale Oszillatorfrequenz, Kilohertz</source>
        <translation>Minimum oscillator frequency, kilohertz</translation>
    </message>
    <message>
        <source>UCEsat Transistor(en)</source>
        <translation>UCEsat of the transistor(s)</translation>
    </message>
    <message>
        <source>Sättigungsspannung des Schalters, Millivolt</source>
        <translation>Saturation voltage of the switch, millivolts</translation>
    </message>
    <message>
        <source>Strom Spannungsteiler</source>
        <translation>Voltage divider current</translation>
    </message>
    <message>
        <source>Strom durch den Spannungsteiler, Mikroampere</source>
        <translation>Current through the voltage divider, microamperes</translation>
    </message>
    <message>
        <source>Großsignalverstärkung</source>
        <translation>Large-signal current gain</translation>
    </message>
    <message>
        <source>Stromverstärkung hfe des Transistors</source>
        <translation>Current gain hfe of the transistor</translation>
    </message>
    <message>
        <source>Uce-Stat</source>
        <translation>Uce-sat</translation>
    </message>
    <message>
        <source>Sättigungsspannung des Transistors, Millivolt</source>
        <translation>Saturation voltage of the transistor, millivolts</translation>
    </message>
    <message>
        <source>Normreihe für Ct</source>
        <translation>E series for Ct</translation>
    </message>
    <message>
        <source>Normreihe für Lmin</source>
        <translation>E series for Lmin</translation>
    </message>
    <message>
        <source>Normreihe für Cout</source>
        <translation>E series for Cout</translation>
    </message>
    <message>
        <source>Normreihe für Rsc</source>
        <translation>E series for Rsc</translation>
    </message>
    <message>
        <source>Normreihe für R1 und R2</source>
        <translation>E series for R1 and R2</translation>
    </message>
    <message>
        <source>Normreihe für Rbe</source>
        <translation>E series for Rbe</translation>
    </message>
    <message>
        <source>Normreihe für Rb</source>
        <translation>E series for Rb</translation>
    </message>
    <message>
        <source>Ct berechnet</source>
        <translation>Ct computed</translation>
    </message>
    <message>
        <source>Ct aus der Normreihe</source>
        <translation>Ct from the E series</translation>
    </message>
    <message>
        <source>Lmin berechnet</source>
        <translation>Lmin computed</translation>
    </message>
    <message>
        <source>Lmin aus der Normreihe</source>
        <translation>Lmin from the E series</translation>
    </message>
    <message>
        <source>Cout berechnet</source>
        <translation>Cout computed</translation>
    </message>
    <message>
        <source>Cout aus der Normreihe</source>
        <translation>Cout from the E series</translation>
    </message>
    <message>
        <source>Rsc berechnet</source>
        <translation>Rsc computed</translation>
    </message>
    <message>
        <source>Rsc aus der Normreihe</source>
        <translation>Rsc from the E series</translation>
    </message>
    <message>
        <source>R1 aus der Normreihe</source>
        <translation>R1 from the E series</translation>
    </message>
    <message>
        <source>R2 aus der Normreihe</source>
        <translation>R2 from the E series</translation>
    </message>
    <message>
        <source>Abweichung des Teilerverhältnisses, Prozent</source>
        <translation>Deviation of the divider ratio, percent</translation>
    </message>
    <message>
        <source>Rbe berechnet</source>
        <translation>Rbe computed</translation>
    </message>
    <message>
        <source>Rbe aus der Normreihe</source>
        <translation>Rbe from the E series</translation>
    </message>
    <message>
        <source>Rb berechnet</source>
        <translation>Rb computed</translation>
    </message>
    <message>
        <source>Rb aus der Normreihe</source>
        <translation>Rb from the E series</translation>
    </message>
    <message>
        <source>Teilerverhältnis R2/R1</source>
        <translation>Divider ratio R2/R1</translation>
    </message>
    <message>
        <source>Verhältnis Ton/Toff</source>
        <translation>Ratio Ton/Toff</translation>
    </message>
    <message>
        <source>Ausschaltzeit Toff</source>
        <translation>Off time Toff</translation>
    </message>
    <message>
        <source>Einschaltzeit Ton</source>
        <translation>On time Ton</translation>
    </message>
    <message>
        <source>Spitzenstrom Ipeak des Schalters</source>
        <translation>Switch peak current Ipeak</translation>
    </message>
    <message>
        <source>Spitzenstrom I&apos;peak bei maximaler Eingangsspannung</source>
        <translation>Peak current I&apos;peak at the maximum input voltage</translation>
    </message>
    <message>
        <source>Basisstrom Ib des Transistors</source>
        <translation>Base current Ib of the transistor</translation>
    </message>
    <message>
        <source>Strom Ibe durch Rbe</source>
        <translation>Current Ibe through Rbe</translation>
    </message>
    <message>
        <source>Normreihe, auf die der Wert gerundet wird: E3 bis E96 oder E192</source>
        <translation>E series the value is rounded to: E3 to E96 or E192</translation>
    </message>
    <message>
        <source>Normreihe, auf die der Wert gerundet wird: E3 bis E96</source>
        <translation>E series the value is rounded to: E3 to E96</translation>
    </message>
    <message>
        <source>Wert aus der gewählten Normreihe, mit Einheit</source>
        <translation>Value from the chosen E series, with its unit</translation>
    </message>
    <message>
        <source>Ergebnis der Berechnung, mit Einheit</source>
        <translation>Result of the computation, with its unit</translation>
    </message>
    <message>
        <source>Meldungen</source>
        <translation>Messages</translation>
    </message>
</context>
<context>
    <name>ferolan::WaveformView</name>
    <message>
        <source>Ohne Bauteilbelastungen gibt es keinen Signalverlauf.</source>
        <translation>Without part ratings there are no waveforms.</translation>
    </message>
</context>
<context>
    <name>ferolan::WorstCasePanel</name>
    <message>
        <source>Entwurf und Aufbau</source>
        <translation>Design and build</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Berechnet</source>
        <translation>Computed</translation>
    </message>
    <message>
        <source>Gebaut</source>
        <translation>As built</translation>
    </message>
    <message>
        <source>Gebaute Bauteile</source>
        <translation>Parts built with</translation>
    </message>
    <message>
        <source>Ecken</source>
        <translation>Corners</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Typisch</source>
        <translation>Typical</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Grenze</source>
        <translation>Limit</translation>
    </message>
    <message>
        <source>Bewertung</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Begründungen</source>
        <translation>Reasons</translation>
    </message>
    <message>
        <source>Begründung</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Verluste nach Bauteil</source>
        <translation>Losses by part</translation>
    </message>
    <message>
        <source>Weitere Belastungen</source>
        <translation>Further stresses</translation>
    </message>
    <message>
        <source>Belastung</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Wirkungsgrad über dem Ausgangsstrom</source>
        <translation>Efficiency against output current</translation>
    </message>
    <message>
        <source>Verluste über der Eingangsspannung</source>
        <translation>Losses against input voltage</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>Der Entwurf, wie er gebaut wird</source>
        <translation>The design as built</translation>
    </message>
    <message>
        <source>Ecken über Toleranzen, Streuung und Temperatur</source>
        <translation>Corners over tolerances, spread and temperature</translation>
    </message>
    <message>
        <source>Weitere Belastungen bei Volllast</source>
        <translation>Further stresses at full load</translation>
    </message>
    <message>
        <source>Monte Carlo</source>
        <translation>Monte Carlo</translation>
    </message>
    <message>
        <source>Ungünstigste Fälle</source>
        <translation>Worst case</translation>
    </message>
    <message>
        <source>Verluste bei Volllast</source>
        <translation>Losses at full load</translation>
    </message>
</context>
</TS>
