<?php
// Visitor texts in Brazilian Portuguese.
// Keys, plural categories and placeholders as in en.php.
return [
    'page_title' => 'Enquete',
    'no_such_poll' => 'Esta enquete não existe.',
    'poll_unavailable' => 'Não é possível exibir a enquete agora. Tente novamente mais tarde.',
    'results_unavailable' => 'Não é possível exibir os resultados agora. Tente novamente mais tarde.',
    'vote_button' => 'Votar',
    'choose_answer' => 'Escolha uma resposta',
    'no_answers' => 'Esta enquete ainda não tem respostas.',
    'view_results' => 'Ver resultados',
    'current_results' => 'Resultados atuais',
    'pick_one' => 'Escolha uma resposta.',
    'pick_some' => 'Escolha pelo menos uma resposta.',
    'refused_origin' => 'Seu voto não foi contado porque foi enviado de outra página. Vote aqui.',
    'refused_form' => 'Este formulário expirou, por isso seu voto não foi contado. Vote novamente.',
    'work_needed' => 'No momento, é preciso JavaScript para votar aqui, porque muitos votos estão chegando da sua rede.'
        . ' Ative o JavaScript ou tente novamente mais tarde.',
    'work_again' => 'Escolha sua resposta e vote novamente.',
    'thanks' => 'Obrigado por votar!',
    'already_voted' => 'Você já votou nesta enquete.',
    'vote_not_counted' => 'Não foi possível contar seu voto agora. Tente de novo em instantes.',
    'poll_closed' => 'Esta enquete está encerrada.',
    'voting_ended' => 'A votação terminou.',
    'poll_changed' => 'A enquete foi alterada; seu voto não foi contado.',
    'opens_on' => 'A votação abre em %1$s (%2$s).',
    // Not a text: the date with its time, joined as Portuguese writes it ("5 de mar. de 2027 às 15:30").
    'date_pattern' => "d 'de' MMM 'de' y 'às' HH:mm",
    'votes' => ['one' => '%s voto', 'many' => '%s de votos', 'other' => '%s votos'],
    'votes_share' => '%1$s (%2$s)',
    'total_votes' => 'Total de votos: %s',
    'total_voters' => 'Participantes: %s',
    'results_private' => 'Os resultados desta enquete não são públicos.',
    'back_to_poll' => 'Voltar à enquete',
];
