<?php
// What the block's editor script needs of WordPress (written by hand: the script has no build step).
return ['dependencies' => ['wp-blocks', 'wp-element', 'wp-block-editor', 'wp-components', 'wp-i18n'], 'version' => '2.0'];
