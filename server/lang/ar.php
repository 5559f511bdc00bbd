<?php
// Visitor texts in Arabic.
// Keys, plural categories and placeholders as in en.php.
return [
    'page_title' => 'استطلاع',
    'no_such_poll' => 'هذا الاستطلاع غير موجود.',
    'poll_unavailable' => 'تعذّر عرض الاستطلاع الآن. يُرجى المحاولة مرة أخرى لاحقًا.',
    'results_unavailable' => 'تعذّر عرض النتائج الآن. يُرجى المحاولة مرة أخرى لاحقًا.',
    'vote_button' => 'صوّت',
    'choose_answer' => 'اختر إجابة',
    'no_answers' => 'لا توجد إجابات في هذا الاستطلاع بعد.',
    'view_results' => 'عرض النتائج',
    'current_results' => 'النتائج الحالية',
    'pick_one' => 'يُرجى اختيار إجابة.',
    'pick_some' => 'يُرجى اختيار إجابة واحدة على الأقل.',
    'refused_origin' => 'لم يُحتسب صوتك لأنه أُرسل من صفحة أخرى. يُرجى التصويت هنا.',
    'refused_form' => 'انتهت صلاحية هذا النموذج، لذلك لم يُحتسب صوتك. يُرجى التصويت مرة أخرى.',
    'work_needed' => 'يتطلب التصويت هنا JavaScript حاليًا، لأن أصواتًا كثيرة تصل من شبكتك.'
        . ' يُرجى تفعيل JavaScript أو المحاولة مرة أخرى لاحقًا.',
    'work_again' => 'اختر إجابتك وصوّت مرة أخرى.',
    'thanks' => 'شكرًا لتصويتك.',
    'already_voted' => 'لقد سبق لك التصويت في هذا الاستطلاع.',
    'vote_not_counted' => 'تعذّر احتساب صوتك الآن. يُرجى المحاولة مرة أخرى بعد قليل.',
    'poll_closed' => 'هذا الاستطلاع مغلق.',
    'voting_ended' => 'انتهى التصويت.',
    'poll_changed' => 'تغيّر الاستطلاع، لذلك لم يُحتسب صوتك.',
    'opens_on' => 'يبدأ التصويت في %1$s (%2$s).',
    // Not a text: CLDR's date and time, joined by the Arabic comma.
    'date_pattern' => 'dd‏/MM‏/y، h:mm a',
    'votes' => [
        'zero' => '%s صوت',
        'one' => 'صوت واحد',
        'two' => 'صوتان',
        'few' => '%s أصوات',
        'many' => '%s صوتًا',
        'other' => '%s صوت',
    ],
    'votes_share' => '%1$s (%2$s)',
    'total_votes' => 'إجمالي الأصوات: %s',
    'total_voters' => 'عدد المصوّتين: %s',
    'results_private' => 'نتائج هذا الاستطلاع غير معلنة.',
    'back_to_poll' => 'العودة إلى الاستطلاع',
];
