// The page's language, chosen once, before the body is read: the whole of the head's small
// script, language.js (make_site.py puts it there), which sets html's lang from it and hands the
// translation's name to the page's script (dicetally.js).

// The language tag (BCP 47) that marks the page's words in each translation, for a screen
// reader to choose its voice and a browser its fonts by: the translation's name, a hyphen for
// its underscore, but with the region where the words are a region's and voices are told
// apart by it: Brazilian Portuguese, whose spelling and plural rule the words follow, which
// a European Portuguese voice reads otherwise; and Chinese in Simplified characters as
// China writes them, zh-CN, not zh-Hans: Orca and speech-dispatcher take what follows the
// hyphen as a region and name their Chinese voices by one, and Firefox and Chromium give
// zh-CN the Simplified Chinese fonts as they give zh-Hans.
const LANGUAGE_TAGS = {
  pt: 'pt-BR',
  zh_Hans: 'zh-CN',
};

function languageTag(name) {
  return LANGUAGE_TAGS[name] ?? name.replace('_', '-');
}

// The translation for the first of a browser's languages (BCP 47 tags) that has one among
// `names`, as the window chooses for the desktop's (translation.cpp): by the language's code,
// and by its script too where the name has one (zh_Hans), so that "zh-SG" has Simplified Chinese
// and "zh-TW" has none; a region never matters ("pt-PT" has Portuguese), and "tl" is Filipino.
// Else English, the language the words are written in. `names` are those of the translations
// whose plural rule the page's words have (make_site.py gives no other), so that the page's
// script can always say a count in the language chosen.
function chooseLanguage(preferred, names) {
  for (const tag of preferred) {
    let locale;
    try {
      locale = new Intl.Locale(tag).maximize();
    } catch {
      continue;
    }
    for (const name of [`${locale.language}_${locale.script}`, locale.language]) {
      if (names.includes(name)) {
        return name;
      }
    }
  }
  return 'en';
}
