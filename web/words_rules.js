// The page's words, part of its one script (make_site.py puts it before dicetally.js): each
// bar's name, which a screen reader reads and its tooltip shows, and the chart's tooltip, from a
// picture of the counts, in the window's words and by the window's rules (window_texts.cpp).
// A picture here is { total, counts, percents }: the rolls since the reset and each face's
// (BigInt), and each bar's whole percent (-1 before its first roll).

// The number by which a count chooses its plural form, as the window's: Qt takes an int, so a
// count past an int's range goes by its last nine digits plus a billion (never "one"), as plural
// rules read a number's last digits.
function pluralNumber(count) {
  const BILLION = 1000000000n;
  return Number(count <= 2147483647n ? count : BILLION + count % BILLION);
}

// Which plural form a number takes in each translation, by the rules Qt Linguist's lrelease
// writes into the window's translations, so the page says what the window says: English and
// Spanish have "1 roll" and otherwise "rolls"; Brazilian Portuguese and Filipino take the first
// form for 0 and 1; Japanese, Chinese and Vietnamese have one form. A new translation needs
// its rule here, or its words are never chosen: the page chooses among the translations that
// have one (make_site.py reads their names from this table for language.js).
const PLURAL_FORMS = {
  en: (n) => (n === 1 ? 0 : 1),
  es: (n) => (n === 1 ? 0 : 1),
  pt: (n) => (n <= 1 ? 0 : 1),
  fil: (n) => (n <= 1 ? 0 : 1),
  ja: () => 0,
  zh_Hans: () => 0,
  vi: () => 0,
};

// A language's messages with their numbers filled in: %1, %2, ... in order.
class Words {
  // `messages`: the window's translations into `language`, English source to its words, a
  // list of forms for a message whose form follows a count.
  constructor(language, messages) {
    this.language = language;
    this.messages = messages;
    this.pluralForm = PLURAL_FORMS[language];
  }

  // `source` in words, its form chosen by `count` (BigInt) where it has forms.
  say(source, args = [], count = 0n) {
    let text = this.messages[source] ?? source;
    if (Array.isArray(text)) {
      text = text[Math.min(this.pluralForm(pluralNumber(count)), text.length - 1)];
    }
    return text.replace(/%(\d)/g, (marker, which) => String(args[Number(which) - 1]));
  }

  // A bar's share in words: "16%, 167 of 1000 rolls", "100%, 1 of 1 roll", or "no rolls" after
  // a reset.
  share(picture, face) {
    if (picture.total === 0n) {
      return this.say('no rolls');
    }
    const at = face - 1;
    return this.say('%1%, %2 of %3 roll(s)',
      [Math.max(picture.percents[at], 0), picture.counts[at], picture.total], picture.total);
  }

  // A bar's name: "Face 3: 16%, 167 of 1000 rolls".
  barName(picture, face) {
    return this.say('Face %1: %2', [face, this.share(picture, face)]);
  }

  // The chart's tooltip: the six bars' names, a line each, then "Total: 1000 rolls"; after a
  // reset only "No rolls".
  chart(picture) {
    if (picture.total === 0n) {
      return this.say('No rolls');
    }
    const names = [1, 2, 3, 4, 5, 6].map((face) => this.barName(picture, face));
    return [...names, this.say('Total: %1 roll(s)', [picture.total], picture.total)].join('\n');
  }
}
