/*
 * Supplies the built-in words of the three levels as read-only views over static arrays. Each
 * function builds its own array on the first call and returns a view of that same storage on later
 * calls, so a view stays usable while the game runs and the functions share no state. WordDraw
 * counts entries from 1 and picks by number, so inserting, removing or sorting entries changes
 * which word a number means.
 */
#include "game/gameplay/word_lists.h"

#include <array>

#include "platform/sys/cp1250.h"

namespace gameplay {

// Function-local statics: built on first use, so other static initialisers may
// already read the lists.
std::span<const std::string> easyWords() {
  // The array size guards the count in one direction only: a 151st word does not compile, while a
  // list cut to 149 still does and ends in an empty string that a draw could pick as word 150.
  // Here 21 rows of seven and a last row of three make 150.
  static const std::array<std::string, kWordsPerList> kWords = {
    "PALEC"_cp, "POMPA"_cp, "SIANO"_cp, "LAMPA"_cp, "ZEGAR"_cp, "GÓRKA"_cp, "SZYBA"_cp,
    "TYTUŁ"_cp, "BLUZA"_cp, "SZAFA"_cp, "GŁOWA"_cp, "MEDAL"_cp, "ORDER"_cp, "STOPA"_cp,
    "PLECY"_cp, "TUŁÓW"_cp, "OSOBA"_cp, "WALKA"_cp, "WOJNA"_cp, "KWIAT"_cp, "DYWAN"_cp,
    "SUFIT"_cp, "FARBA"_cp, "MATKA"_cp, "CÓRKA"_cp, "KUZYN"_cp, "WUJEK"_cp, "EKRAN"_cp,
    "HONOR"_cp, "PIŁKA"_cp, "TRAWA"_cp, "WÓDKA"_cp, "PIJAK"_cp, "LIANA"_cp, "PISAK"_cp,
    "MEBLE"_cp, "PISMO"_cp, "ZBOŻE"_cp, "REJON"_cp, "CZOŁG"_cp, "DOWÓD"_cp, "POŻAR"_cp,
    "DZIEŃ"_cp, "ARMIA"_cp, "SKRÓT"_cp, "NARÓD"_cp, "LIMIT"_cp, "MORZE"_cp, "JĘZYK"_cp,
    "BRZEG"_cp, "PLAŻA"_cp, "OKRĘT"_cp, "MODEL"_cp, "PEDAŁ"_cp, "BERET"_cp, "GRUPA"_cp,
    "WANNA"_cp, "RZEKA"_cp, "LINIA"_cp, "FLAGA"_cp, "GODŁO"_cp, "PŁYTA"_cp, "SYFON"_cp,
    "SYROP"_cp, "PĘTLA"_cp, "PIACH"_cp, "PIANA"_cp, "PIÓRO"_cp, "BARWA"_cp, "ŻYCIE"_cp,
    "PRAWO"_cp, "KRTAŃ"_cp, "SERCE"_cp, "PŁUCA"_cp, "TEATR"_cp, "CYTAT"_cp, "FACET"_cp,
    "ANIOŁ"_cp, "SEZON"_cp, "OPONA"_cp, "TENIS"_cp, "RADIO"_cp, "ISLAM"_cp, "WELON"_cp,
    "LISTA"_cp, "UWAGA"_cp, "NUMER"_cp, "SPORT"_cp, "ZAPIS"_cp, "KLASA"_cp, "MODUŁ"_cp,
    "NAZWA"_cp, "DROGA"_cp, "ULICA"_cp, "FILTR"_cp, "FLIRT"_cp, "OPCJE"_cp, "TEKST"_cp,
    "CZĘŚĆ"_cp, "POMOC"_cp, "PILOT"_cp, "SOPOT"_cp, "TORUŃ"_cp, "WAPNO"_cp, "PŁOCK"_cp,
    "RADOM"_cp, "PRAGA"_cp, "OPOLE"_cp, "DUKLA"_cp, "PARYŻ"_cp, "TURYN"_cp, "KIJÓW"_cp,
    "ATENY"_cp, "TOKIO"_cp, "MIAMI"_cp, "CHINY"_cp, "DANIA"_cp, "EGIPT"_cp, "HAITI"_cp,
    "INDIE"_cp, "KONGO"_cp, "LITWA"_cp, "ŁOTWA"_cp, "NEPAL"_cp, "ROSJA"_cp, "SUDAN"_cp,
    "SYRIA"_cp, "TYBET"_cp, "WALIA"_cp, "OSIOŁ"_cp, "ORZEŁ"_cp, "SOKÓŁ"_cp, "ŁOSOŚ"_cp,
    "REKIN"_cp, "GOŁĄB"_cp, "WYDRA"_cp, "ZAJĄĆ"_cp, "STRUŚ"_cp, "MOTYL"_cp, "PANDA"_cp,
    "PAJĄK"_cp, "ŻMIJA"_cp, "GORYL"_cp, "KOGUT"_cp, "KROWA"_cp, "WRONA"_cp, "BAŃKA"_cp,
    "WOREK"_cp, "KOREK"_cp, "PAŁAC"_cp,
  };
  // The conversion to a span copies nothing and points into kWords, so the array has to stay
  // static; a view of an ordinary local would dangle. Its 150 entries fit the 1 to 255 that
  // WordDraw accepts.
  return kWords;
}

// Works like easyWords() but fills its own array, so asking for one level does not build the words
// of the others.
std::span<const std::string> mediumWords() {
  // In CP1250 a Polish letter takes one byte, so a word's size() is also its number of letters:
  // "MIŁOŚĆ" has 6 bytes here and would have 9 in UTF-8. A new word needs the _cp suffix like its
  // neighbours to keep to this.
  static const std::array<std::string, kWordsPerList> kWords = {
    "KOCHAĆ"_cp, "MIŁOŚĆ"_cp, "PLAKAT"_cp, "OŁÓWEK"_cp, "CZAPKA"_cp, "SZALIK"_cp,
    "BLUZKA"_cp, "KURTKA"_cp, "SZAFKA"_cp, "BIURKO"_cp, "PUCHAR"_cp, "FIGURA"_cp,
    "LUDZIE"_cp, "KARTKA"_cp, "ZAIMEK"_cp, "ŚCIANA"_cp, "TAPETA"_cp, "OJCIEC"_cp,
    "CIOCIA"_cp, "BABCIA"_cp, "ZWISAĆ"_cp, "BIEGAĆ"_cp, "SPRINT"_cp, "FUTBOL"_cp,
    "ŚMIECI"_cp, "DRZEWO"_cp, "JABŁKO"_cp, "ŚLIWKA"_cp, "WIŚNIA"_cp, "POWÓDŹ"_cp,
    "CIĘŻKI"_cp, "PROSIĆ"_cp, "KŁAMAĆ"_cp, "OSZUST"_cp, "GAZETA"_cp, "STRONA"_cp,
    "ROLNIK"_cp, "BOISKO"_cp, "MURAWA"_cp, "MUSIEĆ"_cp, "BRONIĆ"_cp, "MIASTO"_cp,
    "WIOSKA"_cp, "JESIEŃ"_cp, "WIOSNA"_cp, "PLUTON"_cp, "KOMPAN"_cp, "STRATY"_cp,
    "ZDOŁAĆ"_cp, "WYŚCIG"_cp, "ZAWODY"_cp, "WYGRAĆ"_cp, "KLĘSKA"_cp, "WĄTPIĆ"_cp,
    "ZASOBY"_cp, "JAKIEŚ"_cp, "STRZĘP"_cp, "SZMATA"_cp, "POZIOM"_cp, "ŚREDNI"_cp,
    "DZIAŁO"_cp, "ARMATA"_cp, "KORPUS"_cp, "MANEWR"_cp, "PIĘKNA"_cp, "STATEK"_cp,
    "CZEKAĆ"_cp, "OMINĄĆ"_cp, "SMUTNY"_cp, "TRUDNY"_cp, "POLOWY"_cp, "ZAMACH"_cp,
    "WSCHÓD"_cp, "ZACHÓD"_cp, "PÓŁNOC"_cp, "OPASKA"_cp, "CZARNY"_cp, "SWETER"_cp,
    "PRALKA"_cp, "TYSIĄC"_cp, "MILION"_cp, "BILION"_cp, "KRYZYS"_cp, "PIORUN"_cp,
    "KORONA"_cp, "RÓWNIA"_cp, "ŚMIERĆ"_cp, "ZIEMIA"_cp, "TARCZA"_cp, "WULKAN"_cp,
    "WYBUCH"_cp, "POCHÓD"_cp, "POWRÓT"_cp, "WIELKI"_cp, "KOMETA"_cp, "GARDŁO"_cp,
    "JELITO"_cp, "TWARDY"_cp, "MIĘKKI"_cp, "GŁÓWNA"_cp, "MACICA"_cp, "MYSZKA"_cp,
    "MUZYKA"_cp, "BILANS"_cp, "WESELE"_cp, "TALENT"_cp, "SEKRET"_cp, "SŁUŻBA"_cp,
    "LEKARZ"_cp, "DOKTOR"_cp, "SZKOŁA"_cp, "SKRZAT"_cp, "KORALE"_cp, "KREDKA"_cp,
    "KRÓLIK"_cp, "KANGUR"_cp, "GARNEK"_cp, "TALERZ"_cp, "ŚRUBKA"_cp, "STOŁEK"_cp,
    "DONICA"_cp, "CHMURA"_cp, "ZAWIAS"_cp, "FASOLA"_cp, "LUSTRO"_cp, "KLAMKA"_cp,
    "CEBULA"_cp, "OGÓREK"_cp, "KLOCEK"_cp, "LISTWA"_cp, "TYGRYS"_cp, "UŁAMEK"_cp,
    "ANTENA"_cp, "BLACHA"_cp, "BECZKA"_cp, "KOSMOS"_cp, "MARZEC"_cp, "SUŁTAN"_cp,
    "KORZEŃ"_cp, "KAKTUS"_cp, "CUKIER"_cp, "BALSAM"_cp, "PAPROĆ"_cp, "PEJZAŻ"_cp,
    "SŁOWIK"_cp, "PALIWO"_cp, "RAPORT"_cp, "SZABLA"_cp, "KUŹNIA"_cp, "REGION"_cp,
  };
  // Entry 0 is word 1, "KOCHAĆ", and entry 149 is word 150, "REGION". With six words to a row, the
  // second row starts at word 7, "BLUZKA".
  return kWords;
}

// "CHOINKA" is both word 6 and word 38, and "PUDEŁKO" both 18 and 57. WordDraw's history compares
// numbers, not text, so having drawn 6 does not rule out 38.
std::span<const std::string> hardWords() {
  // Replacing a word in place leaves the other numbers alone, while deleting one shifts those
  // after it: without word 38, "TŁUSZCZ" would move from 39 to 38.
  static const std::array<std::string, kWordsPerList> kWords = {
    "AMFIBIA"_cp, "MONITOR"_cp, "PIÓRNIK"_cp, "KSIĄŻKA"_cp, "PARAPET"_cp, "CHOINKA"_cp,
    "SZNUREK"_cp, "KOSMITA"_cp, "GŁOŚNIK"_cp, "CHUSTKA"_cp, "ROŚLINA"_cp, "DZBANEK"_cp,
    "LODÓWKA"_cp, "HERBATA"_cp, "KOSZULA"_cp, "CIASTKO"_cp, "ŚCIERKA"_cp, "PUDEŁKO"_cp,
    "PODŁOGA"_cp, "TOALETA"_cp, "OKŁADKA"_cp, "PIENIEK"_cp, "SPODNIE"_cp, "WIDELEC"_cp,
    "SAMOLOT"_cp, "ZABAWKA"_cp, "PODKOWA"_cp, "PLANETA"_cp, "GWIAZDA"_cp, "STYCZEŃ"_cp,
    "WTYCZKA"_cp, "SZPITAL"_cp, "SZAMPON"_cp, "WIESZAK"_cp, "KAŁCZUK"_cp, "PIŁKARZ"_cp,
    "PLASTIK"_cp, "CHOINKA"_cp, "TŁUSZCZ"_cp, "ZEGAREK"_cp, "AUTOBUS"_cp, "TRAMWAJ"_cp,
    "ŻELAZKO"_cp, "FORMUŁA"_cp, "TOREBKA"_cp, "PROGRAM"_cp, "TELEFON"_cp, "STRZAŁA"_cp,
    "KWIATEK"_cp, "POGRZEB"_cp, "KWADRAT"_cp, "TRÓJKĄT"_cp, "CHODNIK"_cp, "POWŁOKA"_cp,
    "NEUTRON"_cp, "CHOROBA"_cp, "PUDEŁKO"_cp, "TRZCINA"_cp, "OBUDOWA"_cp, "AMERYKA"_cp,
    "ARKTYKA"_cp, "AKTORKA"_cp, "KAPITAN"_cp, "CZAJNIK"_cp, "MATERAC"_cp, "DRABINA"_cp,
    "KLAWISZ"_cp, "ENERGIA"_cp, "FABRYKA"_cp, "MASZYNA"_cp, "WALIZKA"_cp, "SPINACZ"_cp,
    "RAKIETA"_cp, "SPUTNIK"_cp, "KOMENDA"_cp, "ALKOHOL"_cp, "PLANSZA"_cp, "FAKTURA"_cp,
    "ESKIMOS"_cp, "GNIAZDO"_cp, "GNIEZNO"_cp, "AUSTRIA"_cp, "GODZINA"_cp, "ANALIZA"_cp,
    "SYNTEZA"_cp, "WYMIANA"_cp, "DEPOZYT"_cp, "OSCYPEK"_cp, "SANDACZ"_cp, "PANTERA"_cp,
    "KOLIBER"_cp, "PUCHACZ"_cp, "ROPUCHA"_cp, "PINGWIN"_cp, "LAMPART"_cp, "ŚWISTAK"_cp,
    "PIRANIA"_cp, "TUŃCZYK"_cp, "ALBANIA"_cp, "EKWADOR"_cp, "ESTONIA"_cp, "ETIOPIA"_cp,
    "FRANCJA"_cp, "JAPONIA"_cp, "NIGERIA"_cp, "RUMUNIA"_cp, "SENEGAL"_cp, "SZWECJA"_cp,
    "UKRAINA"_cp, "WATYKAN"_cp, "WIETNAM"_cp, "SZKOCJA"_cp, "DZIWNÓW"_cp, "KRYNICA"_cp,
    "MALBORK"_cp, "GIŻYCKO"_cp, "LEGNICA"_cp, "WROCŁAW"_cp, "GLIWICE"_cp, "RZESZÓW"_cp,
    "KOLONIA"_cp, "HAMBURG"_cp, "ZAGRZEB"_cp, "WENECJA"_cp, "STAMBUŁ"_cp, "KALKUTA"_cp,
    "TORONTO"_cp, "SŁOWNIK"_cp, "GABINET"_cp, "HYDRANT"_cp, "INTERES"_cp, "IMPREZA"_cp,
    "KOMITET"_cp, "KUKUŁKA"_cp, "KURTYNA"_cp, "LAMPION"_cp, "SKOCZEK"_cp, "LOKATOR"_cp,
    "LOTERIA"_cp, "ŁADUNEK"_cp, "ŁAŃCUCH"_cp, "MACZUGA"_cp, "MAKARON"_cp, "MAJONEZ"_cp,
    "PARAGON"_cp, "PASTERZ"_cp, "SKORUPA"_cp, "TURBINA"_cp, "WYPADEK"_cp, "ŻOŁĄDEK"_cp,
  };
  // Callers cannot change the entries through the view; WordDraw copies the word it draws into a
  // string of its own.
  return kWords;
}

}  // namespace gameplay
