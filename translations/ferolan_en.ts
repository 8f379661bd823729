<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Ferolan</name>
    <message>
        <source>Rechenfehler bei %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Division durch Null</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kein Zahlenwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Überlauf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler: Minimale Eingangspannung &gt; maximale Eingangsspannung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler bei Spannungseingabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler: Tastverhältnis Ton/(Ton+Toff) &gt; 0,857</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinweis: Peakcurrent &gt; 1,5A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spitzenstrom des Schalters bei minimaler Eingangsspannung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spitzenstrom des Schalters bei maximaler Eingangsspannung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mittelwert des Schalterstroms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effektivwert des Schalterstroms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sperrspannung am Schalter des MC34063</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sperrspannung am externen PNP-Transistor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spitzenstrom der Spule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effektivwert des Spulenstroms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strombegrenzung durch das gewählte Rsc; so hoch muss der Sättigungsstrom der Spule mindestens sein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spitzenstrom der Diode (bei Step-Up/Down je Diode)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mittelwert des Diodenstroms (bei Step-Up/Down je Diode)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effektivwert des Diodenstroms (bei Step-Up/Down je Diode)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sperrspannung der Diode (bei Step-Up/Down die größere von D1 und D2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sperrspannung der Diode D1 am Eingang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sperrspannung der Diode D2 am Ausgang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verlustleistung in Rsc im Betrieb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verlustleistung in Rsc während der Strombegrenzung (obere Grenze)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restwelligkeit mit dem gewählten Ausgangskondensator, ohne dessen ESR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effektivwert des Wechselstroms im Ausgangskondensator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mindestspannungsfestigkeit des Ausgangskondensators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgangsspannung mit dem gewählten Spannungsteiler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bereich der Ausgangsspannung über die Toleranzen der Referenz und der Teilerwiderstände</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versorgungsspannung am MC34063 (Vcc gegen GND)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verlustleistung im MC34063</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wirkungsgrad ohne die Verluste in Spule und Kondensatoren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Am MC34063 liegt eine Versorgungsspannung von bis zu %1 an, mehr als die zulässigen %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Schalter des MC34063 muss im ausgeschalteten Zustand %1 sperren, mehr als die zulässigen %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Verlustleistung des MC34063 von %1 übersteigt die bei 25 °C zulässigen %2 im SO-8-Gehäuse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Verlustleistung des MC34063 von %1 übersteigt die bei 25 °C zulässigen %2 im DIP-8-Gehäuse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mit dem gewählten Rsc von %1 begrenzt der MC34063 den Strom erst bei %2, über den zulässigen %3 seines Schalters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mit dem gewählten Rsc von %1 begrenzt der MC34063 den Strom schon bei %2, unter dem Spitzenstrom von %3, den der Entwurf braucht; bei minimaler Eingangsspannung erreicht der Wandler den vollen Ausgangsstrom nicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mit dem gewählten Ausgangskondensator von %1 beträgt die Restwelligkeit %2, mehr als die geforderten %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für diese Spannungen gibt es keinen gültigen Entwurf und daher keine Bauteilbelastungen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Berechnung des Entwurfs endete mit einem Rechenfehler, daher gibt es keine Bauteilbelastungen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Schaltzeiten werden negativ, weil die Ausgangsspannung nicht zur Schaltung passt (beim Step-Up muss sie über der Eingangsspannung liegen); daher gibt es keine Bauteilbelastungen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die minimale Eingangsspannung liegt über der maximalen, daher gibt es keine Bauteilbelastungen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Betrag der Ausgangsspannung, %1, liegt nicht über der Referenzspannung von %2; dafür gibt es keinen Spannungsteiler und keine Bauteilbelastungen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Wert %1 = %2 ist nicht positiv; für einen solchen Entwurf gibt es keine Bauteilbelastungen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Wert %1 = %2 ist negativ; für einen solchen Entwurf gibt es keine Bauteilbelastungen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für den Spannungsteiler ist keine E-Reihe gewählt; ohne ihre Toleranz gibt es keine Bauteilbelastungen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bei der Berechnung von %1 trat ein Rechenfehler auf (%2), daher gibt es keine Bauteilbelastungen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tastverhältnis = ton / (ton + toff)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler = (R2/R1 - e_r2 / e_r1) × 100 / R2/R1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei ist mit %1 Bytes zu groß für einen Ferolan-Entwurf (höchstens %2 Bytes).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei ist kein gültiges JSON. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei enthält keinen Ferolan-Entwurf: ihr äußerster Wert ist kein Objekt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei ist kein Ferolan-Entwurf: ihr fehlt &quot;format&quot;: &quot;ferolan-design&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei ist kein Ferolan-Entwurf: ihr Format ist %1, nicht &quot;ferolan-design&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dem Entwurf fehlt seine Version (&quot;version&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Version des Entwurfs, %1, ist ungültig: erwartet wird eine ganze Zahl ab 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Entwurf hat die Version %1 und stammt von einem neueren Ferolan; dieses Programm liest Entwürfe bis Version %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 muss ein Objekt sein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 muss eine Zahl sein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 muss ein Text sein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 muss true oder false sein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 muss eine ganze Zahl sein, nicht %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 darf höchstens eine Nachkommastelle haben, nicht %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ist keine Betriebsart von Ferolan: möglich sind step-down, step-up, inverter und step-up-down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ist keine Einstellung eines Entwurfs: möglich sind mode, locked, series.NAME und die Schlüssel von &quot;inputs&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 braucht eine Zahl, nicht %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 braucht true oder false, nicht %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 ist keine E-Reihe dieses Bauteils.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 liegt über dem Höchstwert, übernommen wird %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 liegt unter dem Mindestwert, übernommen wird %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 lässt sich nicht einstellen, da ohne ganze Volt die Zehntel nicht zählen; übernommen wird 0.0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 fehlt, und sein Startwert %2 ist in dieser Betriebsart nicht möglich; übernommen wird %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ist unbekannt und wurde übergangen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Die Reihe %2 wird für dieses Bauteil nicht angeboten und wurde übergangen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Die Schrittweite %2 wird nicht angeboten (100, 50, 10, 5 oder 1) und wurde übergangen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 hat keine wählbare Schrittweite und wurde übergangen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Eingangsspannungen sind als gekoppelt gespeichert, aber verschieden (%1 V und %2 V); die Kopplung ist aufgehoben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 hat %2 mitgenommen, da die Eingangsspannungen gekoppelt sind; es ist jetzt %3 (locked=false trennt sie).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei ist leer oder enthält nur Leerzeichen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Bytefolge {detail} ist kein gültiges UTF-8; die Datei muss als UTF-8 gespeichert sein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hier fehlt ein Wert; an seiner Stelle steht {found}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Wert von {key} fehlt; an seiner Stelle steht {found}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hier wird ein Schlüssel in Anführungszeichen erwartet; an seiner Stelle steht {found}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Schlüssel {detail} muss in Anführungszeichen stehen: &quot;{detail}&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach dem Schlüssel {key} fehlt der Doppelpunkt; an seiner Stelle steht {found}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach dem Wert von {key} fehlt ein Komma oder eine schließende Klammer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach einem Element des Arrays fehlt ein Komma oder eine schließende Klammer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach dem letzten Eintrag steht ein Komma zu viel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Wert von {key} ist mit Dezimalkomma geschrieben ({detail}); Dezimalzahlen werden mit Punkt geschrieben: {point}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach dem vollständigen Wert folgt noch {found}; die Datei darf nur einen Wert enthalten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kommentare (// oder /* */) sind in der Datei nicht erlaubt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texte und Schlüssel stehen in doppelten Anführungszeichen (&quot;), nicht in einfachen (&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;{detail}&quot; ist kein gültiger Wert; erlaubt sind true, false, null, Zahlen, Texte in Anführungszeichen, Arrays und Objekte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{detail} ist nicht erlaubt; die Datei enthält nur endliche Zahlen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Zahl {detail} beginnt mit einer Null; führende Nullen sind nicht erlaubt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Zahl {detail} beginnt mit einem Pluszeichen; positive Zahlen stehen ohne Vorzeichen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;{detail}&quot; ist keine gültige Zahl; gültig sind etwa 12, -0.5 oder 4.7e-6, ohne Einheit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Betrag der Zahl {detail} ist zu groß oder zu klein; möglich sind 0 und Beträge von etwa 5e-324 bis 1.8e308.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Text enthält das Steuerzeichen {detail}; Steuerzeichen werden als Escape-Sequenz geschrieben, etwa \t für einen Tabulator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Text reicht über das Zeilenende hinaus; wahrscheinlich fehlt das schließende Anführungszeichen (ein Zeilenumbruch im Text wird \n geschrieben).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Escape-Sequenz {detail} ist ungültig; erlaubt sind \&quot; \\ \/ \b \f \n \r \t und \u mit vier Hexadezimalziffern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Escape-Sequenz {detail} ist ein UTF-16-Surrogat ohne passende zweite Hälfte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei endet in einem Text, der in Zeile {earlierLine} beginnt; das schließende Anführungszeichen fehlt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei endet, bevor das Objekt aus Zeile {earlierLine} mit } geschlossen ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei endet, bevor das Array aus Zeile {earlierLine} mit ] geschlossen ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Werte sind tiefer als {limit} Ebenen ineinander verschachtelt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Schlüssel {key} kommt in diesem Objekt zweimal vor (zuerst in Zeile {earlierLine}).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeile {line}, Spalte {column}: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>das Steuerzeichen </source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
