// The Quorvex poll block in the editor: the poll's id. The page shows it through the shortcode's own code
// (a dynamic block: nothing is saved in the post but the id).
(function (blocks, element, blockEditor, components, i18n) {
    'use strict';
    var el = element.createElement;
    var __ = i18n.__;

    blocks.registerBlockType('quorvex/poll', {
        edit: function (props) {
            var id = props.attributes.id;
            return el('div', blockEditor.useBlockProps(),
                el(components.Placeholder, {
                    icon: 'chart-bar',
                    label: __('Quorvex poll', 'quorvex-polls'),
                    instructions: __('The id of the poll, as the Quorvex program lists it.', 'quorvex-polls'),
                }, el(components.TextControl, {
                    type: 'number',
                    min: 1,
                    label: __('Poll id', 'quorvex-polls'),
                    value: id ? String(id) : '',
                    onChange: function (value) {
                        var n = parseInt(value, 10);
                        props.setAttributes({ id: n > 0 ? n : undefined });
                    },
                })));
        },
        save: function () {
            return null;
        },
    });
})(window.wp.blocks, window.wp.element, window.wp.blockEditor, window.wp.components, window.wp.i18n);
