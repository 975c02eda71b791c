-- Layout of the supplied database. Both programs read the same layout; the
-- earlier one simply leaves the columns it does not know empty.
--
-- Numbers the programs store as whole numbers are INTEGER, measured values
-- REAL, everything else TEXT. Names that users type and compare (design
-- names, aggregate codes, chart names) ignore letter case.

-- Saved designs: one row per design name, the same 69 columns as the print
-- row below.
CREATE TABLE MIXFILE (
  rckRichiesta INTEGER,
  tipoClasseCemento TEXT,
  controlloTipo TEXT,
  provini TEXT,
  kDelta TEXT,
  resistenzaFlessioneRic TEXT,
  resistenzaTrazioneRic TEXT,
  classeEsposizione TEXT,
  codCompostiScelti TEXT,
  impermeabilita TEXT,
  prestagionatura TEXT,
  velocitaRiscaldamento TEXT,
  temperaturaRegime TEXT,
  rcmv18sel INTEGER,
  rcmv1sel INTEGER,
  rcmv3sel INTEGER,
  rcmv7sel INTEGER,
  rcmv28sel INTEGER,
  classeConsistenza TEXT,
  tempoTrasporto TEXT,
  temperaturaTrasporto TEXT,
  tipoAggregati TEXT,
  dmax TEXT,
  massaVolumica TEXT,
  acqua INTEGER,
  cemento INTEGER,
  rapportoAC TEXT,
  aggregati INTEGER,
  classeConsistenzaMiscela TEXT,
  resistenzaFlessione REAL,
  resistenzaTrazione REAL,
  NOMEMIX TEXT COLLATE NOCASE UNIQUE,
  rckFinale TEXT,
  rcmv18 INTEGER,
  rcmv1 INTEGER,
  rcmv3 INTEGER,
  rcmv7 INTEGER,
  rcmv28 INTEGER,
  rck1 INTEGER,
  rck3 INTEGER,
  rck7 INTEGER,
  rck28 INTEGER,
  aerante TEXT,
  fluidificanti TEXT,
  valfluidificante REAL,
  valRidfluidificante REAL,
  accelerante TEXT,
  aria REAL,
  ritardante TEXT,
  valRitardante TEXT,
  ModuloElasticoSec INTEGER,
  ModuloEuro28g INTEGER,
  fck INTEGER,
  ritiroStandard INTEGER,
  maxRiscaldamento INTEGER,
  modTemp1gg5 INTEGER,
  modTemp3gg5 INTEGER,
  modTemp7gg5 INTEGER,
  modTemp28gg5 INTEGER,
  modTemp1gg35 INTEGER,
  modTemp3gg35 INTEGER,
  modTemp7gg35 INTEGER,
  modTemp28gg35 INTEGER,
  rckScassero INTEGER,
  giorniScassero INTEGER,
  temperaturaScassero TEXT,
  tipoNorma TEXT,
  tipoCenere INTEGER,
  tipovaglio INTEGER
);

-- The design the summary sheet prints: the row of the last design printed or
-- loaded (rows with an empty name are left alone by the emptying).
CREATE TABLE stampa (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  rckRichiesta INTEGER,
  tipoClasseCemento TEXT,
  controlloTipo TEXT,
  provini TEXT,
  kDelta TEXT,
  resistenzaFlessioneRic TEXT,
  resistenzaTrazioneRic TEXT,
  classeEsposizione TEXT,
  codCompostiScelti TEXT,
  impermeabilita TEXT,
  prestagionatura TEXT,
  velocitaRiscaldamento TEXT,
  temperaturaRegime TEXT,
  rcmv18sel INTEGER,
  rcmv1sel INTEGER,
  rcmv3sel INTEGER,
  rcmv7sel INTEGER,
  rcmv28sel INTEGER,
  classeConsistenza TEXT,
  tempoTrasporto TEXT,
  temperaturaTrasporto TEXT,
  tipoAggregati TEXT,
  dmax TEXT,
  massaVolumica TEXT,
  acqua INTEGER,
  cemento INTEGER,
  rapportoAC TEXT,
  aggregati INTEGER,
  classeConsistenzaMiscela TEXT,
  resistenzaFlessione REAL,
  resistenzaTrazione REAL,
  NOMEMIX TEXT COLLATE NOCASE,
  rckFinale TEXT,
  rcmv18 INTEGER,
  rcmv1 INTEGER,
  rcmv3 INTEGER,
  rcmv7 INTEGER,
  rcmv28 INTEGER,
  rck1 INTEGER,
  rck3 INTEGER,
  rck7 INTEGER,
  rck28 INTEGER,
  aerante TEXT,
  fluidificanti TEXT,
  valfluidificante REAL,
  valRidfluidificante REAL,
  accelerante TEXT,
  aria REAL,
  ritardante TEXT,
  valRitardante TEXT,
  ModuloElasticoSec INTEGER,
  ModuloEuro28g INTEGER,
  fck INTEGER,
  ritiroStandard INTEGER,
  maxRiscaldamento INTEGER,
  modTemp1gg5 INTEGER,
  modTemp3gg5 INTEGER,
  modTemp7gg5 INTEGER,
  modTemp28gg5 INTEGER,
  modTemp1gg35 INTEGER,
  modTemp3gg35 INTEGER,
  modTemp7gg35 INTEGER,
  modTemp28gg35 INTEGER,
  rckScassero INTEGER,
  giorniScassero INTEGER,
  temperaturaScassero TEXT,
  tipoNorma TEXT,
  tipoCenere INTEGER,
  tipovaglio INTEGER
);

-- Grading charts stored under a design name: copies of the chart rows below,
-- field for field.
CREATE TABLE MisceleSalvate (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Nome TEXT COLLATE NOCASE,
  Ordine INTEGER,
  CodiceAggregato TEXT,
  QtAggregato TEXT,
  QtAggregatoPeso TEXT,
  Peso TEXT,
  descrizione TEXT,
  TitoloIdeale TEXT,
  TitoloReale TEXT,
  TitoloScarto TEXT,
  TitoloVagli TEXT,
  diametro REAL,
  Ideale REAL,
  Reale REAL,
  NomeGrafico TEXT,
  rigaVagli INTEGER,
  RealeVero REAL,
  IdealeVero REAL,
  IdealeGrafico REAL,
  RealeGrafico REAL
);

-- Help texts, one per window code; several lines joined by CR LF.
CREATE TABLE Help (
  Finestra TEXT,
  Help TEXT
);

-- The batch sheet of the moisture correction: title, mix, header, one row
-- per aggregate and the total, told apart by the fields they fill.
CREATE TABLE dosaggi (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Titolo TEXT,
  Acqua INTEGER,
  Cemento INTEGER,
  aerante TEXT,
  ritardante TEXT,
  fluidificante TEXT,
  valFluidificante REAL,
  accelerante TEXT,
  tpoCemento TEXT,
  codAggregato TEXT,
  deAggregato TEXT,
  DosaggioA TEXT,
  Assorbimento TEXT,
  Umidita TEXT,
  titoloAgg TEXT,
  qtAggreatoTot INTEGER,
  qtAerante REAL,
  qtRitardante REAL,
  valAccelerante REAL
);

-- The aggregate archive: one sieve analysis per code. Each family (g grams
-- retained, p partial %, c cumulative %, i % passing) has one column per
-- UNI EN sieve; ASTM rows are stored by position in the same columns and
-- leave 14, 10 and 6p3 empty. The 125 mm passing column is named i120.
CREATE TABLE aggregati (
  codice TEXT COLLATE NOCASE UNIQUE,
  NomeAggregato TEXT,
  Totale REAL,
  serie TEXT,
  dMax REAL,
  assorbimento REAL,
  ModFinezza REAL,
  massaVolumica REAL,
  g160 REAL, g125 REAL, g100 REAL, g80 REAL, g63 REAL, g50 REAL,
  g40 REAL, g32 REAL, g25 REAL, g20 REAL, g16 REAL, g14 REAL,
  g12 REAL, g10 REAL, g8 REAL, g6p3 REAL, g4 REAL, g2 REAL,
  g1 REAL, g0500 REAL, g0250 REAL, g0125 REAL, g0075 REAL,
  p160 REAL, p125 REAL, p100 REAL, p80 REAL, p63 REAL, p50 REAL,
  p40 REAL, p32 REAL, p25 REAL, p20 REAL, p16 REAL, p14 REAL,
  p12 REAL, p10 REAL, p8 REAL, p6p3 REAL, p4 REAL, p2 REAL,
  p1 REAL, p0500 REAL, p0250 REAL, p0125 REAL, p0075 REAL,
  c160 REAL, c125 REAL, c100 REAL, c80 REAL, c63 REAL, c50 REAL,
  c40 REAL, c32 REAL, c25 REAL, c20 REAL, c16 REAL, c14 REAL,
  c12 REAL, c10 REAL, c8 REAL, c6p3 REAL, c4 REAL, c2 REAL,
  c1 REAL, c0500 REAL, c0250 REAL, c0125 REAL, c0075 REAL,
  i160 REAL, i120 REAL, i100 REAL, i80 REAL, i63 REAL, i50 REAL,
  i40 REAL, i32 REAL, i25 REAL, i20 REAL, i16 REAL, i14 REAL,
  i12 REAL, i10 REAL, i8 REAL, i6p3 REAL, i4 REAL, i2 REAL,
  i1 REAL, i0500 REAL, i0250 REAL, i0125 REAL, i0075 REAL,
  TipoColonna INTEGER,
  TipoVaglio INTEGER
);

-- Rows of the grading chart last drawn: header (Ordine 1), aggregate detail
-- (2), titles and sieve rows (3); ID keeps the order within a group.
CREATE TABLE Grafico (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Nome TEXT COLLATE NOCASE,
  Ordine INTEGER,
  CodiceAggregato TEXT,
  QtAggregato TEXT,
  QtAggregatoPeso TEXT,
  Peso TEXT,
  descrizione TEXT,
  TitoloIdeale TEXT,
  TitoloReale TEXT,
  TitoloScarto TEXT,
  TitoloVagli TEXT,
  diametro REAL,
  Ideale REAL,
  Reale REAL,
  NomeGrafico TEXT,
  rigaVagli INTEGER,
  RealeVero REAL,
  IdealeVero REAL,
  IdealeGrafico REAL,
  RealeGrafico REAL
);

-- Left over from an older two-aggregate combination; nothing reads or writes
-- it, it is kept so that every database has the same tables.
CREATE TABLE DatiFinali (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Nome TEXT COLLATE NOCASE
);

-- Strength curves: cube strength (N/mm2) of each cement class at each age
-- and water/cement ratio; deCemento "GEN" holds the generic cements. Every
-- look-up reads one curve in the order of its ratios: the rows are kept in
-- the key's order, in one tree, with no index beside them to read as well
-- (or to check against them when the supplied database is checked).
CREATE TABLE tpCemento (
  deCemento TEXT NOT NULL,
  ccCemento TEXT NOT NULL,
  ggStagionatura INTEGER NOT NULL,
  coAcquaCemento REAL NOT NULL,
  vaRck REAL NOT NULL,
  PRIMARY KEY (deCemento, ccCemento, ggStagionatura, coAcquaCemento)
) WITHOUT ROWID;

-- Mixing water (l/m3) by maximum aggregate size and band of slump at mixing,
-- with the entrained and the trapped air (% of the volume).
CREATE TABLE acquaSlumpDmax (
  Dmax REAL NOT NULL PRIMARY KEY,
  slump1 REAL NOT NULL,
  slump2 REAL NOT NULL,
  slump3 REAL NOT NULL,
  slump4 REAL NOT NULL,
  slump5 REAL NOT NULL,
  AriaIngl REAL NOT NULL,
  Ariaint REAL NOT NULL
);

-- Concrete cover (mm) by exposure class: ca reinforced, cap prestressed.
-- Trailing blanks do not count in the key, so the "XA3 " piece of an
-- acid-protected class finds the XA3 row.
CREATE TABLE ClasEspCopriferro (
  ClassEsp TEXT COLLATE RTRIM NOT NULL PRIMARY KEY,
  ca REAL NOT NULL,
  cap REAL NOT NULL
);

-- Standard drying shrinkage (micro-strain) by water/cement ratio at one
-- decimal (AC) and aggregate/cement mass ratio 3 to 10 (r3 to r10).
CREATE TABLE ritiroStandard (
  AC REAL NOT NULL PRIMARY KEY,
  r3 REAL NOT NULL,
  r4 REAL NOT NULL,
  r5 REAL NOT NULL,
  r6 REAL NOT NULL,
  r7 REAL NOT NULL,
  r8 REAL NOT NULL,
  r9 REAL NOT NULL,
  r10 REAL NOT NULL
);

-- Heat of hydration at 7 days (kJ/kg) by cement type key and strength class.
CREATE TABLE maxRiscaldamento (
  tpoCemento TEXT NOT NULL,
  codCemento TEXT NOT NULL,
  Q7 REAL NOT NULL,
  PRIMARY KEY (tpoCemento, codCemento)
);

-- Steam curing: per cent of the standard 28-day strength reached at 18 h, 1,
-- 3, 7 and 28 days, by cement class code ("425", "525") and steam cycle
-- (tvMax steady temperature, v heating rate, tv pre-curing code).
CREATE TABLE vapCemento (
  tpoCemento TEXT NOT NULL,
  tvMax INTEGER NOT NULL,
  v INTEGER NOT NULL,
  tv INTEGER NOT NULL,
  v18h REAL NOT NULL,
  v1gg REAL NOT NULL,
  v3gg REAL NOT NULL,
  v7gg REAL NOT NULL,
  v28gg REAL NOT NULL,
  PRIMARY KEY (tpoCemento, tvMax, v, tv)
);

-- Curing temperature bands: per cent of the strength that the 20 degC curves
-- give at the same age (1, 3, 7, 28 days) when the concrete cures in the band.
CREATE TABLE tempScassero (
  Temp TEXT NOT NULL PRIMARY KEY,
  gg1 REAL NOT NULL,
  gg3 REAL NOT NULL,
  gg7 REAL NOT NULL,
  gg28 REAL NOT NULL
);

-- Slump loss in transport (cm) by transport-time band and air-temperature
-- band (temp1 to temp6).
CREATE TABLE perditaLavor (
  tempTrasporto TEXT NOT NULL PRIMARY KEY,
  temp1 REAL NOT NULL,
  temp2 REAL NOT NULL,
  temp3 REAL NOT NULL,
  temp4 REAL NOT NULL,
  temp5 REAL NOT NULL,
  temp6 REAL NOT NULL
);
