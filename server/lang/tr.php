<?php
// Visitor texts in Turkish.
// Keys, plural categories and placeholders as in en.php.
return [
    'page_title' => 'Anket',
    'no_such_poll' => 'Böyle bir anket yok.',
    'poll_unavailable' => 'Anket şu anda gösterilemiyor. Lütfen daha sonra tekrar deneyin.',
    'results_unavailable' => 'Sonuçlar şu anda gösterilemiyor. Lütfen daha sonra tekrar deneyin.',
    'vote_button' => 'Oy ver',
    'choose_answer' => 'Bir yanıt seçin',
    'no_answers' => 'Bu ankette henüz seçenek yok.',
    'view_results' => 'Sonuçları gör',
    'current_results' => 'Güncel sonuçlar',
    'pick_one' => 'Lütfen bir yanıt seçin.',
    'pick_some' => 'Lütfen en az bir yanıt seçin.',
    'refused_origin' => 'Oyunuz başka bir sayfadan gönderildiği için sayılmadı. Lütfen burada oy verin.',
    'refused_form' => 'Bu formun süresi dolmuştu, bu yüzden oyunuz sayılmadı. Lütfen yeniden oy verin.',
    'work_needed' => 'Ağınızdan çok sayıda oy geldiği için burada oy vermek şu anda JavaScript gerektiriyor.'
        . ' Lütfen JavaScript’i açın veya daha sonra tekrar deneyin.',
    'work_again' => 'Lütfen yanıtınızı seçip yeniden oy verin.',
    'thanks' => 'Oy verdiğiniz için teşekkürler.',
    'already_voted' => 'Bu ankette zaten oy kullandınız.',
    'vote_not_counted' => 'Oyunuz şu anda sayılamadı. Lütfen birazdan yeniden deneyin.',
    'poll_closed' => 'Bu anket kapatıldı.',
    'voting_ended' => 'Oylama sona erdi.',
    'poll_changed' => 'Anket değiştirildi; oyunuz sayılmadı.',
    'opens_on' => 'Oylama %1$s (%2$s) tarihinde başlayacak.',
    'votes' => ['one' => '%s oy', 'other' => '%s oy'],
    'votes_share' => '%1$s (%2$s)',
    'total_votes' => 'Toplam oy: %s',
    'total_voters' => 'Oy veren sayısı: %s',
    'results_private' => 'Bu anketin sonuçları herkese açık değil.',
    'back_to_poll' => 'Ankete dön',
];
