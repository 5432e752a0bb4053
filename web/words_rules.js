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

// A language's messages with their numbers filled in: %1, %2, ... in order.
class Words {
  // `messages`: the window's translations into `language`, English source to its words, a
  // list of forms for a message whose form follows a count.
  constructor(language, messages) {
    this.language = language;
    this.messages = messages;
    this.plurals = new Intl.PluralRules(language);
    this.categories = this.plurals.resolvedOptions().pluralCategories;
  }

  // `source` in words, its form chosen by `count` (BigInt) where it has forms.
  say(source, args = [], count = 0n) {
    let text = this.messages[source] ?? source;
    if (Array.isArray(text)) {
      // Plural forms in CLDR's order of the language's categories, which is Qt Linguist's for
      // English (one, other) and Japanese (other); a language that Qt orders otherwise would
      // need its own order here.
      const order = ['zero', 'one', 'two', 'few', 'many', 'other'].filter((c) =>
        this.categories.includes(c));
      const form = order.indexOf(this.plurals.select(pluralNumber(count)));
      text = text[Math.min(Math.max(form, 0), text.length - 1)];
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
